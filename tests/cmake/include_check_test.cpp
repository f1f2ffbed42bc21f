/*
 * Runs the build's include check through cmake in script mode and holds its verdict against a
 * table of small source trees. Each case writes one file into a temporary folder, starts the
 * script on it through the shell, and compares the exit status and printed text with the row. The
 * include check reads the tree it is given, while the script itself comes from the real source
 * folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace {

struct CheckResult {
    int status = 0;
    std::string output;
};

// The build's include check over a tree of its own, with the game's folder graph.
CheckResult RunCheck(const std::filesystem::path& tree) {
    // Paths stand in single quotes against spaces. The 2>&1 matters because popen reads only
    // standard output, while cmake prints its errors to standard error.
    const std::string command = std::string("'") + PELLO_CMAKE_COMMAND + "' -DSOURCE_DIR='" + tree.string() +
                                "' -DSTAMP='" + (tree / "stamp").string() +
                                "' -P '" PELLO_SOURCE_DIR "/cmake/check_includes.cmake' 2>&1";
    CheckResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    // This is a wait status, not a plain exit code, so callers only compare it with zero.
    result.status = pclose(pipe);
    return result;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // cmake starts.
    std::ofstream(file) << text;
}

}  // namespace

TEST(IncludeCheck, HoldsEveryIncludeAgainstTheFolderGraph) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* refusal;  // empty: the check passes
    };
    // Refusals are matched as substrings: a file in base/services/ is reported as "base/", but one
    // in screens/home/ keeps its module's folder.
    const Case cases[] = {
        {"down the graph", "screens/home/home_panel.cpp",
         "#include \"screens/more_games/our_games_ui.h\"\n#include \"base/services/net_manager.h\"\n", ""},
        {"a library's header", "base/config.h", "#include <string>\n#include \"build_settings.h\"\n", ""},
        {"base up to a screen", "base/game_manager.cpp", "#include \"screens/home/home_panel.h\"\n",
         "base/ may not include screens/home/"},
        {"base's services up to a widget", "base/services/social_manager.cpp",
         "  #  include \"widgets/popup_curve.h\"\n", "base/ may not include widgets/"},
        {"a screen to one it does not open", "screens/home/home_ui.h",
         "#include \"screens/result/game_over_ui.h\"\n", "screens/home/ may not include screens/result/"},
        {"a screen up to the play flow", "screens/result/game_over_ui.cpp",
         "#include \"play/play_scene.h\"\n", "screens/result/ may not include play/"},
        {"a file among the screens' folders", "screens/screen_builders.h", "#pragma once\n",
         "screens/screen_builders.h: screens/ holds only its modules' folders"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempFolder tree;
        Write(tree / c.file, c.text);
        const CheckResult result = RunCheck(tree.path());
        if (*c.refusal) {
            EXPECT_NE(result.status, 0);
            EXPECT_NE(result.output.find(c.refusal), std::string::npos) << result.output;
        } else {
            EXPECT_EQ(result.status, 0) << result.output;
        }
    }
}
