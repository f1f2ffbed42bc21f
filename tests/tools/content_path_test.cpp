#include "tools/content_server/content_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using content_server::ResolveContentPath;

namespace {

// served/cdn/html5-common/ourgames.json, a secret beside the served folder, and links both ways.
class ContentPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(temp / "served/cdn/html5-common/ourgames");
        std::ofstream(temp / "served/cdn/html5-common/ourgames.json") << "{}";
        std::ofstream(temp / "served/cdn/html5-common/ourgames/star fisher.png") << "png";
        std::ofstream(temp / "secret.txt") << "not for the network";
        fs::create_symlink(temp / "secret.txt", temp / "served/cdn/leak.txt");
        fs::create_directory_symlink(temp.path(), temp / "served/cdn/up");
        fs::create_symlink(temp / "served/cdn/html5-common/ourgames.json", temp / "served/cdn/alias.json");
        root = fs::canonical(temp / "served");
    }

    test_support::TempFolder temp;
    fs::path root;
};

TEST_F(ContentPathTest, ServesRegularFilesInsideTheFolderOnly) {
    struct Case {
        const char* request;
        const char* file;  // relative to the served folder; nullptr when refused
    };
    const Case cases[] = {
        {"/cdn/html5-common/ourgames.json", "cdn/html5-common/ourgames.json"},
        {"/cdn//html5-common/ourgames.json", "cdn/html5-common/ourgames.json"},
        {"/cdn/html5-common/ourgames/star fisher.png", "cdn/html5-common/ourgames/star fisher.png"},
        {"/cdn/alias.json", "cdn/html5-common/ourgames.json"},  // a link that stays inside
        {"/cdn/html5-common/missing.json", nullptr},
        {"/cdn/html5-common/", nullptr},  // folders are not listed
        {"/", nullptr},
        {"", nullptr},
        {"cdn/html5-common/ourgames.json", nullptr},
        {"/cdn/html5-common/../html5-common/ourgames.json", nullptr},
        {"/../secret.txt", nullptr},
        {"/cdn/./html5-common/ourgames.json", nullptr},
        {"/cdn/leak.txt", nullptr},       // a link to a file outside
        {"/cdn/up/secret.txt", nullptr},  // a link to a folder outside
        // What counts is where the file really is: back inside through the outside link is inside.
        {"/cdn/up/served/cdn/html5-common/ourgames.json", "cdn/html5-common/ourgames.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const auto resolved = ResolveContentPath(root, c.request);
        if (c.file) {
            ASSERT_TRUE(resolved);
            EXPECT_EQ(*resolved, fs::canonical(root / c.file));
        } else {
            EXPECT_EQ(resolved, std::nullopt);
        }
    }
}

TEST_F(ContentPathTest, RefusesAnEmbeddedNulCharacter) {
    using namespace std::string_view_literals;
    EXPECT_EQ(ResolveContentPath(root, "/cdn/html5-common/ourgames.json\0.png"sv), std::nullopt);
}

}  // namespace
