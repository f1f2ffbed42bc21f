// The build's gathering of the credits from the packages' copyright files, over a documentation folder
// of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace {

struct Generated {
    int status = 0;
    std::string output;     // what cmake said
    std::string generated;  // the C++ file written
};

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

Generated Generate(const test_support::TempFolder& folder, const std::string& table, const char* build) {
    Write(folder / "table.txt", table);
    const std::filesystem::path out = folder / "credits.cpp";
    std::filesystem::remove(out);
    const std::string command = std::string("'") + PELLO_CMAKE_COMMAND + "' -DTABLE='" +
                                (folder / "table.txt").string() + "' -DBUILD=" + build + " -DDOC_DIR='" +
                                (folder / "doc").string() + "' -DOUT='" + out.string() +
                                "' -P '" PELLO_SOURCE_DIR "/cmake/credits_run.cmake' 2>&1";
    Generated run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed", ""};
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    run.status = pclose(pipe);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.generated = text.str();
    return run;
}

// A library whose own files are under Zlib, one of its files also under Expat (whose text stands in a
// paragraph of its own, with an empty line and characters a C++ literal or a CMake list must keep), and
// its packaging under GPL-2+, which the game does not ship.
const char* const kLibrary = R"(Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: tinylib

Files: *
Copyright: 2001-2024 Ada Lovelace <ada@example.org>
 2010 Charles Babbage
License: Zlib
 This software is provided 'as-is'.
 .
 It may be altered; "quotes", a \backslash and a ;semicolon stay.

Files: src/extra.c
Copyright: 2015 Grace Hopper
License: Expat or Zlib

Files: debian/*
Copyright: 2020 A Packager
License: GPL-2+

License: Expat
 Permission is hereby granted [free of charge].
)";

// A package of several projects: the table names the folder of the one that goes into the game.
const char* const kToolchain = R"(Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/

Files: *
Copyright: 2010 The Toolchain Authors
License: NCSA

Files:
 system/lib/libc/*
Copyright: 2005-2020 Rich Felker
License: MIT
 The MIT text.

Files: system/lib/libc/src/qsort.c
Copyright: 2011 Valentin Ochs
License: BSD-2-clause
 The BSD text.

License: NCSA
 The NCSA text.
)";

}  // namespace

TEST(CreditsRun, TakesEachPackagesLicencesTextsAndHoldersFromItsCopyrightFile) {
    test_support::TempFolder folder;
    Write(folder / "doc/libtiny1/copyright", kLibrary);
    Write(folder / "doc/toolchain/copyright", kToolchain);
    const std::string table =
        "# build | name | package | folder\n"
        "all     | Tiny Lib  | libtiny1  |\n"
        "browser | C library | toolchain | system/lib/libc/\n";
    const Generated run = Generate(folder, table, "desktop");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.generated;
    // The project's own licence first; the packaging's left out; each text as written, in a literal.
    EXPECT_NE(
        out.find("{\"Zlib\", \"This software is provided 'as-is'.\\n\\nIt may be altered; \\\"quotes\\\", "
                 "a \\\\backslash and a ;semicolon stay.\", true}"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("{\"Expat\", \"Permission is hereby granted [free of charge].\", false}"),
              std::string::npos)
        << out;
    EXPECT_LT(out.find("\"Zlib\""), out.find("\"Expat\""));
    EXPECT_EQ(out.find("GPL-2+"), std::string::npos) << "the packaging is not the game's";
    EXPECT_EQ(out.find("A Packager"), std::string::npos);
    EXPECT_NE(
        out.find("{\"Tiny Lib\", \"libtiny1\", \"\", "
                 "\"2001-2024 Ada Lovelace <ada@example.org>\\n2010 Charles Babbage\\n2015 Grace Hopper\""),
        std::string::npos)
        << out;
    EXPECT_EQ(out.find("C library"), std::string::npos) << "a row of the browser's build only";

    const Generated browser = Generate(folder, table, "browser");
    ASSERT_EQ(browser.status, 0) << browser.output;
    const std::string& web = browser.generated;
    // Only the folder's paragraphs; its whole ("folder/*") gives the primary licence.
    EXPECT_NE(web.find("{\"MIT\", \"The MIT text.\", true}"), std::string::npos) << web;
    EXPECT_NE(web.find("{\"BSD-2-clause\", \"The BSD text.\", false}"), std::string::npos) << web;
    EXPECT_EQ(web.find("NCSA"), std::string::npos) << "the rest of the package is another project";
    EXPECT_NE(web.find("\"2005-2020 Rich Felker\\n2011 Valentin Ochs\""), std::string::npos) << web;
}

TEST(CreditsRun, ACopyrightFileThatIsMissingOrNotMachineReadableStopsTheBuild) {
    struct Case {
        const char* what;
        const char* file;  // the package's copyright file; none when null
        const char* licenceColumn;
        const char* says;  // empty: it passes
    };
    const Case cases[] = {
        {"no file", nullptr, "", "install libgone"},
        {"free form, no licence named", "Copyright (C) 2010 Someone.\nRedistribution is permitted.\n", "",
         "not machine-readable"},
        {"free form, the table names it", "Copyright (C) 2010 Someone.\nRedistribution is permitted.\n",
         "| BSD-3-clause", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempFolder folder;
        if (c.file) Write(folder / "doc/libgone/copyright", c.file);
        const Generated run =
            Generate(folder, std::string("all | Gone | libgone | ") + c.licenceColumn + "\n", "desktop");
        if (*c.says) {
            EXPECT_NE(run.status, 0);
            EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        } else {
            ASSERT_EQ(run.status, 0) << run.output;
            EXPECT_NE(
                run.generated.find("{\"BSD-3-clause\", \"Copyright (C) 2010 Someone.\\nRedistribution is "
                                   "permitted.\\n\", true}"),
                std::string::npos)
                << run.generated;
        }
    }
}
