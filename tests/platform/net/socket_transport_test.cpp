// The desktop's transport against peers that answer byte by byte as a test scripts them, and against a
// real server for redirects and the loopback's IPv6 address.
#include "platform/net/internal/socket_transport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/web_client.h"
#include "support/loopback_server.h"

using engine::SocketTransport;
using engine::WebClient;
using engine::WebClientOptions;
using engine::WebRequest;
using test_support::LoopbackServer;
using test_support::PumpUntilDone;
using namespace std::chrono_literals;

namespace {

// Client and transport get the same options, so a limit set by a test reaches whichever of the two
// applies it.
struct DesktopClient : WebClient {
    explicit DesktopClient(const WebClientOptions& options = {})
        : WebClient(options, std::make_unique<SocketTransport>(options)) {}
};

// A peer on 127.0.0.1 that reads each request whole and answers it with the scripted pieces, `pause`
// apart, then closes the connection.
class ScriptedPeer {
public:
    // The port is left zero, so the kernel picks a free one and getsockname reads it back; tests
    // running side by side cannot collide. The thread starts last, once the listener and port it
    // depends on are set.
    ScriptedPeer(std::vector<std::string> pieces, std::chrono::milliseconds pause = 20ms)
        : m_pieces(std::move(pieces)), m_pause(pause) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listener, 4), 0);
        EXPECT_EQ(::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends the loop, the join waits for it, and only then is the
    // listener closed, so Serve never polls a closed descriptor.
    ~ScriptedPeer() {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    int port() const { return m_port; }
    // Copies under the lock because the serving thread writes the string. Serve stores a request
    // before it sends the first piece of the answer, so once a client has its answer the text is
    // here.
    std::string request() {
        std::lock_guard lock(m_mutex);
        return m_request;
    }

private:
    // Handles one connection at a time until the destructor sets the flag. Sending the pieces
    // apart makes it likely that the client sees them in separate reads.
    void Serve() {
        while (!m_stop) {
            pollfd incoming{.fd = m_listener, .events = POLLIN, .revents = 0};
            // The 10 ms limit lets the loop notice m_stop while no client comes; a plain accept
            // would block and hold up the destructor's join.
            if (::poll(&incoming, 1, 10) != 1) continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0) continue;
            ReadRequest(connection);
            // With no pieces the connection is closed without a word of answer. A client may also
            // hang up midway, and MSG_NOSIGNAL then makes the send fail quietly instead of ending
            // the test process with SIGPIPE.
            for (const std::string& piece : m_pieces) {
                // Checked before each piece, so a long script does not have to play to its end
                // when the test is over.
                if (m_stop) break;
                ::send(connection, piece.data(), piece.size(), MSG_NOSIGNAL);
                std::this_thread::sleep_for(m_pause);
            }
            ::close(connection);
        }
    }
    // The fields, then as much body as their Content-Length says.
    void ReadRequest(int connection) {
        std::string request;
        // The largest value stands for "length not known yet" and keeps the loop reading until the
        // blank line after the fields has come.
        size_t wanted = std::string::npos;
        char buffer[4096];
        while (request.size() < wanted) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            // The client closed or the read failed; what has come so far is still recorded.
            if (got <= 0) break;
            request.append(buffer, size_t(got));
            const size_t end = request.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            const size_t length = request.find("Content-Length: ");
            // The 4 is the blank line's own length and the 16 that of "Content-Length: ". A
            // missing field gives npos, which is not below end, so the body counts as empty; the
            // same test ignores a match inside the body. With 12 bytes of body, wanted becomes end
            // + 16.
            wanted = end + 4 + (length < end ? std::stoul(request.substr(length + 16)) : 0);
        }
        std::lock_guard lock(m_mutex);
        m_request = request;
    }

    std::vector<std::string> m_pieces;
    std::chrono::milliseconds m_pause;
    int m_listener = -1;
    int m_port = 0;
    // Atomic because the destructor's thread sets it while the serving thread reads it.
    std::atomic<bool> m_stop{false};
    // Guards m_request, which both threads touch.
    std::mutex m_mutex;
    std::string m_request;
    std::thread m_thread;
};

}  // namespace

// Each row's cap is 16 bytes. In the row past the cap 18 bytes arrive and the first 16 are kept,
// nine from the first piece and seven from the second. The chunked row splits a chunk's data and
// also the CR LF of a size line, so the parser has to carry its state from one read to the next.
// Failed answers still keep the body bytes that came.
TEST(SocketTransport, ReadsAnswersAsTheyComeInPiecesAndFailsThoseCutShort) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        std::string error;
        std::string text;
    } cases[] = {
        {"chunks split across reads",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nWi", "ki\r\n5\r", "\npedia\r\n0\r\n",
          "\r\n"},
         "",
         "Wikipedia"},
        {"a body until the close", {"HTTP/1.1 200 OK\r\n", "\r\nto", " end"}, "", "to end"},
        {"past the cap without a length",
         {"HTTP/1.1 200 OK\r\n\r\n123456789", "abcdefghi"},
         "Response larger than 16 bytes",
         "123456789abcdefg"},
        {"closed in the body",
         {"HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nabcd"},
         "The server closed the connection before the whole answer came",
         "abcd"},
        {"closed in a chunk",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nabc"},
         "The server closed the connection before the whole answer came",
         "abc"},
        {"closed at once", {}, "Empty reply from server", ""},
        {"not HTTP", {"SSH-2.0-OpenSSH_9.2\r\n"}, "The server's answer is not HTTP/1", ""},
    };
    DesktopClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh peer for each row, whose destructor ends its thread before the next one starts;
        // the client is shared, so a failed answer must not spoil the request after it.
        ScriptedPeer peer(c.pieces);
        const WebRequest request = client.Get(peer.Url("/feed"), 16);
        ASSERT_TRUE(PumpUntilDone(client, request));
        EXPECT_EQ(request.error(), c.error);
        EXPECT_EQ(request.text(), c.text);
        EXPECT_FALSE(request.timedOut());
    }
}

// The whole request is compared, so the fields' order and spelling are pinned too. No method is
// given: the body makes it a POST, and its 12 bytes give the Content-Length.
TEST(SocketTransport, SendsTheRequestAsServersExpectIt) {
    // A 204 answer has no body, so the request ends without any length or chunk being announced.
    ScriptedPeer peer({"HTTP/1.1 204 No Content\r\n\r\n"});
    DesktopClient client;
    const WebRequest request = client.Send({.url = peer.Url("/score?v=2"),
                                            .headers = {{"Authorization", "Basic YTpi"}},
                                            .body = "{\"score\":57}",
                                            .contentType = "application/json"});
    ASSERT_TRUE(PumpUntilDone(client, request));
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(peer.request(), "POST /score?v=2 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(peer.port()) +
                                  "\r\nUser-Agent: Pello\r\nAccept: */*\r\nConnection: close\r\n"
                                  "Authorization: Basic YTpi\r\nContent-Type: application/json\r\n"
                                  "Content-Length: 12\r\n\r\n{\"score\":57}");
}

TEST(SocketTransport, ATrickleSlowerThanTheStallRateEnds) {
    // A byte every 100 ms: never silent, but slower than the 50 bytes a second asked for.
    std::vector<std::string> pieces{"HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n"};
    // Keeps the fields as the first piece and adds 40 pieces of one byte, matching the announced
    // length of 40.
    pieces.resize(41, "x");
    ScriptedPeer peer(pieces, 100ms);
    DesktopClient client(WebClientOptions{.stallTime = 1s, .stallBytesPerSecond = 50});
    const WebRequest request = client.Get(peer.Url(), 64);
    // The script needs about four seconds, so an end within three can only come from the stall
    // rule: some 10 bytes a second arrive where 50 are asked for.
    ASSERT_TRUE(PumpUntilDone(client, request, 3s)) << "ended long before the last byte";
    EXPECT_TRUE(request.timedOut());
    EXPECT_EQ(request.error(), "Operation too slow: less than 50 bytes/sec transferred for 1 seconds");
}

// The rows fix what survives a redirect: 301, 302 and 303 turn a POST into a GET without body or
// type, while 307 and 308 repeat it unchanged. An Authorization field stays on the same server but
// is dropped when the host name changes, even though port and machine are the same.
TEST(SocketTransport, FollowsRedirectsAsBrowsersDo) {
    LoopbackServer server;
    httplib::Server& s = server.server();
    // Returns what finally arrived in one line, so a single string comparison covers method,
    // target, type, credentials and body.
    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.method + " " + req.target + " [" + req.get_header_value("Content-Type") + "] [" +
                            req.get_header_value("Authorization") + "] " + req.body,
                        "text/plain");
    };
    s.Get("/echo", echo);
    s.Post("/echo", echo);
    s.Get("/a/b/relative", [](const httplib::Request&, httplib::Response& res) {
        // Resolved against the folder /a/b/: two steps up lead to the root, hence
        // /echo?from=relative.
        res.set_redirect("../../echo?from=relative");
    });
    for (int status : {301, 302, 303, 307, 308}) {
        // The status is captured by value, since the handler runs long after the loop variable is
        // gone.
        s.Post("/" + std::to_string(status), [status](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/echo", status);
        });
    }
    // The port is asked for when the handler runs, because the server has not been started yet at
    // this point.
    s.Get("/to-localhost", [&server](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("http://localhost:" + std::to_string(server.port()) + "/echo");
    });
    s.Get("/same-server", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
    server.Start();

    struct Case {
        engine::WebCall call;
        std::string echo;
    } cases[] = {
        {{.url = server.Url("/a/b/relative")}, "GET /echo?from=relative [] [] "},
        {{.url = server.Url("/301"), .body = "b", .contentType = "text/plain"}, "GET /echo [] [] "},
        {{.url = server.Url("/302"), .body = "b", .contentType = "text/plain"}, "GET /echo [] [] "},
        {{.url = server.Url("/303"), .body = "b", .contentType = "text/plain"}, "GET /echo [] [] "},
        {{.url = server.Url("/307"), .body = "b", .contentType = "text/plain"},
         "POST /echo [text/plain] [] b"},
        {{.url = server.Url("/308"), .body = "b", .contentType = "text/plain"},
         "POST /echo [text/plain] [] b"},
        {{.url = server.Url("/same-server"), .headers = {{"Authorization", "Basic YTpi"}}},
         "GET /echo [] [Basic YTpi] "},
        {{.url = server.Url("/to-localhost"), .headers = {{"Authorization", "Basic YTpi"}}},
         "GET /echo [] [] "},  // credentials stay with the server they were meant for
    };
    DesktopClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call.url);
        const WebRequest request = client.Send(c.call);
        ASSERT_TRUE(PumpUntilDone(client, request));
        EXPECT_EQ(request.error(), "");
        EXPECT_EQ(request.text(), c.echo);
    }
}

// The top-level name .invalid is reserved never to exist, so the lookup fails on any network. The
// request is still open right after Get, which shows that the caller does not wait for the lookup.
TEST(SocketTransport, ANameThatDoesNotResolveFails) {
    DesktopClient client;
    const WebRequest request = client.Get("http://nothing.invalid/feed.json", 64);
    EXPECT_FALSE(request.isDone());
    // Given time: a name server far away may take long to say no.
    ASSERT_TRUE(PumpUntilDone(client, request, 30s));
    // Searching backwards from position 0 tests for a prefix. The text in the parentheses is left
    // open because it depends on the system's resolver.
    EXPECT_EQ(request.error().rfind("Could not resolve host: nothing.invalid (", 0), 0u) << request.error();
    EXPECT_FALSE(request.timedOut());
}

// The server echoes the Host field, which must carry an IPv6 address in brackets; without them the
// colon before the port would be ambiguous.
TEST(SocketTransport, ReachesTheLoopbacksIpv6Address) {
    LoopbackServer server;
    server.server().Get("/feed", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Host"), "text/plain");
    });
    if (!server.Start("::1")) GTEST_SKIP() << "no IPv6 loopback here";
    DesktopClient client;
    const WebRequest request = client.Get(server.Url("/feed"), 64);
    ASSERT_TRUE(PumpUntilDone(client, request));
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.text(), "[::1]:" + std::to_string(server.port()));
}
