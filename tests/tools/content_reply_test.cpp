/*
 * Checks the answer the content server gives to a request path, without any network: a temporary
 * folder is filled, and the status, type and body for each path are compared with what was stored.
 * A second test covers the choice of content type from a file name alone.
 */
#include "tools/content_server/content_reply.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"
#include "tools/content_server/content_type.h"

namespace fs = std::filesystem;
using content_server::ReplyFor;

namespace {

constexpr const char* kBase = "http://127.0.0.1:4000/cdn/html5-common/";

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(ContentReply, FillsInTheBaseOnlyInJsonFeeds) {
    test_support::TempFolder temp;
    const std::string stored = "{\"imagePath\": \"{{BASE}}ourgames/a.png\"}";
    Write(temp / "cdn/html5-common/ourgames.json", stored);
    // An extension in capitals must still count as JSON and have its marker filled in.
    Write(temp / "cdn/html5-common/GameBanner.JSON", stored);
    Write(temp / "cdn/html5-common/notes.txt", stored);
    // The length is passed because the bytes hold a NUL, where a plain literal would be cut short:
    // 8 signature bytes, 8 for the marker, the NUL and "end" make 20.
    const std::string png("\x89PNG\r\n\x1a\n{{BASE}}\0end", 20);
    Write(temp / "cdn/html5-common/ourgames/a.png", png);
    const fs::path root = fs::canonical(temp.path());

    auto feed = ReplyFor(root, "/cdn/html5-common/ourgames.json", kBase);
    EXPECT_EQ(feed.status, 200);
    EXPECT_EQ(feed.contentType, "application/json");
    EXPECT_EQ(feed.body, "{\"imagePath\": \"http://127.0.0.1:4000/cdn/html5-common/ourgames/a.png\"}");
    EXPECT_EQ(ReplyFor(root, "/cdn/html5-common/GameBanner.JSON", kBase).body, feed.body);

    EXPECT_EQ(ReplyFor(root, "/cdn/html5-common/notes.txt", kBase).body, stored);
    auto image = ReplyFor(root, "/cdn/html5-common/ourgames/a.png", kBase);
    EXPECT_EQ(image.status, 200);
    EXPECT_EQ(image.contentType, "image/png");
    EXPECT_EQ(image.body, png);

    // A missing file, a folder and a path with ".." all give 404, though the last would lead back
    // to a file that exists.
    EXPECT_EQ(ReplyFor(root, "/cdn/html5-common/missing.json", kBase).status, 404);
    EXPECT_EQ(ReplyFor(root, "/cdn/html5-common", kBase).status, 404);
    EXPECT_EQ(ReplyFor(root, "/cdn/../cdn/html5-common/ourgames.json", kBase).status, 404);
}

TEST(ContentType, FollowsTheExtensionInAnyCase) {
    struct Case {
        const char* file;
        const char* type;
    };
    // An extension outside the known ones, or none at all, falls back to application/octet-stream.
    const Case cases[] = {
        {"ourgames.json", "application/json"},
        {"a.PNG", "image/png"},
        {"b.jpg", "image/jpeg"},
        {"c.Jpeg", "image/jpeg"},
        {"page.html", "text/html; charset=utf-8"},
        {"d.webp", "image/webp"},
        {"archive.tar.gz", "application/octet-stream"},
        {"README", "application/octet-stream"},
    };
    for (const Case& c : cases) EXPECT_EQ(content_server::ContentTypeFor(c.file), c.type) << c.file;
}

}  // namespace
