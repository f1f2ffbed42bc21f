#include "platform/net/private/http_response_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using engine::HttpResponseReader;
using Progress = HttpResponseReader::Progress;

namespace {

struct Read {
    Progress end;  // how the answer ended
    long status;
    std::string body;
    std::string failure;
    std::string location;
};

// Feeds the answer in pieces of `piece` bytes (a redirect is read to its end here), then the close when
// the answer has not ended by itself.
Read ReadAnswer(std::string_view answer, size_t piece, size_t cap = 64) {
    HttpResponseReader reader(cap);
    Progress progress = Progress::More;
    while (progress == Progress::More || progress == Progress::HeadersRead) {
        if (answer.empty() && progress == Progress::More) {
            progress = reader.Closed();
            break;
        }
        std::string_view data = answer.substr(0, piece);
        answer.remove_prefix(data.size());
        do {
            progress = reader.Read(data);
        } while (progress == Progress::HeadersRead);
        EXPECT_TRUE(data.empty() || progress != Progress::More) << "a piece was left unread";
    }
    return {progress, reader.status(), reader.body(), reader.failure(), reader.location()};
}

}  // namespace

TEST(HttpResponseReader, ReadsEveryFramingWhereverThePiecesSplitIt) {
    struct Case {
        const char* name;
        std::string answer;
        Progress end;
        long status;
        std::string body;
    } cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", Progress::Done, 200, "hello"},
        {"length, bytes after it", "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nhello", Progress::Done, 200,
         "he"},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nWiki\r\n5;ext=1\r\npedia\r\n"
         "E\r\n in\r\n\r\nchunks.\r\n0\r\nTrailer: x\r\n\r\n",
         Progress::Done, 200, "Wikipedia in\r\n\r\nchunks."},
        {"chunked over a length",
         "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n"
         "3\r\nabc\r\n0\r\n\r\n",
         Progress::Done, 200, "abc"},
        {"until the close", "HTTP/1.0 200 OK\r\n\r\nto the end", Progress::Done, 200, "to the end"},
        {"bare line feeds", "HTTP/1.1 404 Not Found\nContent-Length: 3\n\nno!", Progress::Done, 404, "no!"},
        {"no body", "HTTP/1.1 204 No Content\r\nContent-Length: 9\r\n\r\n", Progress::Done, 204, ""},
        {"interim answers",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early\r\nLink: x\r\n\r\n"
         "HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok",
         Progress::Done, 201, "ok"},
        {"at the cap", "HTTP/1.1 200 OK\r\n\r\n" + std::string(64, 'x'), Progress::Done, 200,
         std::string(64, 'x')},
        {"length past the cap", "HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n", Progress::OverCap, 200, ""},
        {"chunk past the cap",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n20\r\n" + std::string(32, 'a') + "\r\n21\r\n",
         Progress::OverCap, 200, std::string(32, 'a')},
        {"no length, past the cap", "HTTP/1.1 200 OK\r\n\r\n" + std::string(65, 'x'), Progress::OverCap, 200,
         std::string(64, 'x')},
        {"closed before the length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcd", Progress::Failed,
         200, "abcd"},
        {"closed in a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nabc",
         Progress::Failed, 200, "abc"},
        {"closed before the last chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n",
         Progress::Failed, 200, "abc"},
        {"closed in the fields", "HTTP/1.1 200 OK\r\nContent-Le", Progress::Failed, 200, ""},
        {"nothing at all", "", Progress::Failed, 0, ""},
        {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n", Progress::Failed, 0, ""},
        {"a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
         Progress::Failed, 200, ""},
        {"a chunk longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n",
         Progress::Failed, 200, "ab"},
        {"lengths that disagree", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nab",
         Progress::Failed, 200, ""},
        {"a length that is no number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", Progress::Failed, 200,
         ""},
    };
    for (const Case& c : cases) {
        for (size_t piece : {size_t(1), size_t(2), size_t(7), c.answer.size() + 1}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const Read read = ReadAnswer(c.answer, piece);
            EXPECT_EQ(read.end, c.end);
            EXPECT_EQ(read.status, c.status);
            EXPECT_EQ(read.body, c.body);
            EXPECT_EQ(read.failure.empty(), c.end != Progress::Failed) << read.failure;
        }
    }
}

TEST(HttpResponseReader, NamesTheWayAnAnswerFailed) {
    EXPECT_EQ(ReadAnswer("", 8).failure, "Empty reply from server");
    EXPECT_EQ(ReadAnswer("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nab", 8).failure,
              "The server closed the connection before the whole answer came");
    EXPECT_EQ(ReadAnswer("HTTP/1.1 200 OK\r\nX: " + std::string(200 * 1024, 'x'), 4096).failure,
              "The answer's header is too large");
}

TEST(HttpResponseReader, StopsAfterTheFieldsForTheCallerToSeeARedirect) {
    HttpResponseReader reader(64);
    std::string_view data =
        "HTTP/1.1 303 See Other\r\nLocation:  /next?a=1 \r\nContent-Length: 4\r\n\r\nbody";
    EXPECT_EQ(reader.Read(data), Progress::HeadersRead);
    EXPECT_EQ(reader.status(), 303);
    EXPECT_EQ(reader.location(), "/next?a=1");
    EXPECT_EQ(data, "body") << "the body is left for the next read";
    EXPECT_EQ(reader.Read(data), Progress::Done);
    EXPECT_EQ(reader.body(), "body");
}
