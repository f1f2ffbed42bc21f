/*
 * Checks the helpers that sort addresses before anything is fetched or opened, and the encoder for
 * form bodies. They are plain functions of their arguments, so no server or client is needed.
 */
#include "platform/net/web_address.h"

#include <gtest/gtest.h>

#include "platform/net/web_form.h"

using engine::FileAddressPath;
using engine::IsWebAddress;

TEST(WebAddress, TakesOnlyHttpAndHttpsWithAHost) {
    struct Case {
        const char* url;
        bool web;
    } cases[] = {
        {"http://example.org", true},
        {"https://example.org/page?q=1#top", true},
        {"HTTPS://Example.org/", true},
        {"http://127.0.0.1:8089/cdn/html5-common/ourgames.json", true},
        {"http://", false},
        {"http:///path", false},
        {"https://?q", false},
        {"http:example.org", false},
        {"ftp://example.org/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {" http://example.org", false},
        {"http://example.org/a b", false},
        {"http://example.org/\n--flag", false},
        {"http://example.org/\x7F", false},
        {"", false},
    };
    // The quotes make a leading space or an empty address visible in a failure.
    for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.web) << '"' << c.url << '"';
}

TEST(WebAddress, FileAddressesGiveTheirPathAsIs) {
    EXPECT_EQ(FileAddressPath("file:///data/ourgames/a.png"), std::filesystem::path("/data/ourgames/a.png"));
    EXPECT_EQ(FileAddressPath("file:////data/a%20b.png"), std::filesystem::path("//data/a%20b.png"));
    EXPECT_EQ(FileAddressPath("FILE:///x"), std::filesystem::path("/x"));
    EXPECT_EQ(FileAddressPath("file://host/x"), std::nullopt);
    EXPECT_EQ(FileAddressPath("file:/x"), std::nullopt);
    EXPECT_EQ(FileAddressPath("http://example.org/x"), std::nullopt);
    EXPECT_EQ(FileAddressPath(std::string_view("file:///a\0b", 11)), std::nullopt);
}

TEST(WebForm, EncodesFieldsInOrder) {
    EXPECT_EQ(engine::EncodeForm({}), "");
    EXPECT_EQ(engine::EncodeForm({{"", ""}}), "=");
    // Fields are neither sorted nor merged: b appears twice, in its given places.
    EXPECT_EQ(engine::EncodeForm({{"b", "2"}, {"a", "1"}, {"b", "3"}}), "b=2&a=1&b=3");
    // A space becomes %20, not +, and a real plus becomes %2B, so the two cannot be confused.
    EXPECT_EQ(engine::EncodeForm({{"k y", "A-z0_9.~+/%"}}), "k%20y=A-z0_9.~%2B%2F%25");
    EXPECT_EQ(engine::EncodeForm({{"bin", std::string("\0\xFF", 2)}}), "bin=%00%FF");
}
