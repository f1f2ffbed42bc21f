#include "platform/net/private/http_request_text.h"

#include <gtest/gtest.h>

using engine::HttpUrl;
using engine::ParseHttpUrl;

TEST(HttpRequestText, AGetOrAPostThatClosesItsConnection) {
    std::string error;
    const HttpUrl url = *ParseHttpUrl("http://127.0.0.1:8089/submit?v=2", error);
    engine::TransferSpec post{.body = std::string("{}"),
                              .contentType = "application/json",
                              .headers = {"Authorization: Basic YTpi", "Connection: keep-alive"}};
    EXPECT_EQ(engine::HttpRequestText(url, post),
              "POST /submit?v=2 HTTP/1.1\r\nHost: 127.0.0.1:8089\r\nUser-Agent: Pello\r\nAccept: */*\r\n"
              "Connection: close\r\nAuthorization: Basic YTpi\r\nContent-Type: application/json\r\n"
              "Content-Length: 2\r\n\r\n{}");
    const engine::TransferSpec get{.headers = {"accept: application/json"}};
    EXPECT_EQ(engine::HttpRequestText(*ParseHttpUrl("https://example.org:443/", error), get),
              "GET / HTTP/1.1\r\nHost: example.org\r\nUser-Agent: Pello\r\nConnection: close\r\n"
              "accept: application/json\r\n\r\n");
}
