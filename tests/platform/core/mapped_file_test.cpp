/*
 * Writes small files into a temporary folder and compares what their mappings hold. A missing
 * file, an empty one and a folder must all give an empty mapping, and moving must carry the bytes
 * along.
 */
#include "platform/core/mapped_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_folder.h"

using engine::MappedFile;
using test_support::TempFolder;

namespace {

std::string Text(const MappedFile& file) {
    // Built from pointer and length, so zero bytes within the file are kept.
    return {reinterpret_cast<const char*>(file.bytes().data()), file.bytes().size()};
}

}  // namespace

TEST(MappedFile, HoldsTheWholeFileOrNothing) {
    TempFolder folder;
    // The explicit length carries the text past its zero byte. The temporary stream closes with
    // the statement, before the file is mapped.
    std::ofstream(folder / "font.ttf", std::ios::binary) << std::string("ttcf\0\x01", 6) << "glyphs";
    std::ofstream(folder / "empty.ttf").close();
    EXPECT_EQ(Text(MappedFile((folder / "font.ttf").string())), std::string("ttcf\0\x01glyphs", 12));
    for (const char* name : {"missing.ttf", "empty.ttf", ""}) {
        EXPECT_TRUE(MappedFile((folder / name).string()).empty()) << name;  // "" names the folder itself
        EXPECT_TRUE(MappedFile((folder / name).string()).bytes().empty()) << name;
    }
}

TEST(MappedFile, MovingHandsOverTheMapping) {
    TempFolder folder;
    std::ofstream(folder / "a") << "first";
    std::ofstream(folder / "b") << "second";
    MappedFile a((folder / "a").string());
    MappedFile moved(std::move(a));
    EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is under test
    EXPECT_EQ(Text(moved), "first");
    // Here the target already holds a mapping, which the new one replaces.
    moved = MappedFile((folder / "b").string());
    EXPECT_EQ(Text(moved), "second");
}
