#include "platform/net/private/http_url.h"

#include <gtest/gtest.h>

using engine::HttpUrl;
using engine::ParseHttpUrl;
using engine::ResolveLocation;

TEST(HttpUrl, SplitsAnAddressAsARequestToItNeedsIt) {
    struct Case {
        const char* url;
        bool tls;
        const char* host;
        uint16_t port;
        const char* hostField;
        const char* target;
    } cases[] = {
        {"http://example.org", false, "example.org", 80, "example.org", "/"},
        {"HTTPS://Example.org/a/b?q=1#top", true, "Example.org", 443, "Example.org", "/a/b?q=1"},
        {"http://127.0.0.1:8089/cdn/x.json", false, "127.0.0.1", 8089, "127.0.0.1:8089", "/cdn/x.json"},
        {"https://example.org:443?q", true, "example.org", 443, "example.org", "/?q"},
        {"http://[::1]:8080/feed", false, "::1", 8080, "[::1]:8080", "/feed"},
        {"https://[2001:db8::1]/", true, "2001:db8::1", 443, "[2001:db8::1]", "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        const std::optional<HttpUrl> url = ParseHttpUrl(c.url, error);
        ASSERT_TRUE(url) << error;
        EXPECT_EQ(url->tls, c.tls);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->hostField, c.hostField);
        EXPECT_EQ(url->target, c.target);
    }
    for (const char* url :
         {"http://user:secret@example.org/", "http://example.org:0/", "http://example.org:65536/",
          "http://example.org:8a/", "http://:80/", "http://[::1/", "http://[::1]x/"}) {
        std::string error;
        EXPECT_FALSE(ParseHttpUrl(url, error)) << url;
        EXPECT_NE(error, "") << url;
    }
}

TEST(HttpUrl, ResolvesALocationAsABrowserDoes) {
    const char* base = "http://a.example:8080/b/c/d?q=1#f";
    struct Case {
        const char* location;
        const char* resolved;
    } cases[] = {
        {"https://other.example/x", "https://other.example/x"},
        {"ftp://other.example/x", "ftp://other.example/x"},
        {"//other.example/x", "http://other.example/x"},
        {"/x?y=2", "http://a.example:8080/x?y=2"},
        {"e", "http://a.example:8080/b/c/e"},
        {"./e/", "http://a.example:8080/b/c/e/"},
        {"../e#frag", "http://a.example:8080/b/e"},
        {"../../../../e", "http://a.example:8080/e"},
        {"/b/./c/../e", "http://a.example:8080/b/e"},
        {"?z=3", "http://a.example:8080/b/c/d?z=3"},
        {"", "http://a.example:8080/b/c/d?q=1"},
        {" /spaced name/\xC3\xA9 ", "http://a.example:8080/spaced%20name/%C3%A9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveLocation(base, c.location).value_or("(none)"), c.resolved) << c.location;
    }
    EXPECT_FALSE(ResolveLocation(base, "/a\r\nSet-Cookie: x")) << "no control character";
    EXPECT_EQ(ResolveLocation("http://h", "x").value_or(""), "http://h/x");
}
