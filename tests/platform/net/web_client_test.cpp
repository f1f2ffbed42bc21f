/*
 * Runs WebClient over the desktop's socket transport against a loopback server and checks what the
 * request handles report. A test starts a request, pumps the client until the handle is done, and
 * then reads its error, status, text, picture or result along with the client's counters. The
 * fixture registers its routes and starts the server before each test, and each test has its own
 * client and temporary folder. Ports that refuse or stay silent stand in for peers that the HTTP
 * server cannot imitate. Tests of time limits make a second client with short limits of their own.
 */
#include "platform/net/web_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <any>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/net/cache_file_name.h"
#include "platform/net/internal/socket_transport.h"
#include "platform/net/image_bytes.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/jpeg.h"
#include "platform/storage/png.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::Image;
using engine::ImageRequestOptions;
using engine::WebClient;
using engine::WebClientOptions;
using engine::WebRequest;
using test_support::LoopbackServer;
using test_support::PumpUntilDone;
using test_support::TempFolder;

namespace {

// The cap passed with most text requests here; the message expected for a body past it gives its
// value, 1048576 bytes.
constexpr size_t kCap = engine::kTextBodyLimit;

// The client over the desktop's transport, as the desktop's engine makes it.
struct DesktopClient : WebClient {
    explicit DesktopClient(const WebClientOptions& options = {})
        : WebClient(options, std::make_unique<engine::SocketTransport>(options)) {}
};

// A 4 x 2 picture with a distinct colour in each pixel.
Image Picture() {
    Image image(4, 2);
    // The first channel runs 0, 60, 120, 180 across and the second is 0 or 200 by row, so a
    // mirrored, flipped or shifted result would not compare equal.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) image.At(x, y) = Image::Pack(uint8_t(60 * x), uint8_t(200 * y), 90, 255);
    return image;
}

// Encodes by way of a file in the temporary folder. An empty string means that writing or reading
// failed, which SetUp asserts against.
std::string PngBytes(const Image& image, const TempFolder& temp) {
    const fs::path file = temp / "encoded.png";
    if (!engine::SavePng(image, file)) return {};
    const auto bytes = engine::ReadFile(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A bound loopback port. Not listening, a connection to it is refused at once; listening, the kernel
// completes each handshake into the backlog and nobody reads or answers: a peer that never says a word.
class LoopbackPort {
public:
    enum class Kind { Closed, Silent };
    // Binding to port zero lets the kernel choose. The socket stays bound for the object's life,
    // so nothing else can start listening on a port that is meant to refuse.
    explicit LoopbackPort(Kind kind) {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (kind == Kind::Silent) {
            EXPECT_EQ(::listen(m_socket, 8), 0);
        }
        EXPECT_EQ(::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackPort() { ::close(m_socket); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    int port() const { return m_port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/feed.json"; }

private:
    int m_socket = -1;
    int m_port = 0;
};

class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both encoded pictures are finished before the server starts and only read afterwards, so
        // the handlers need no lock for them.
        m_png = PngBytes(Picture(), m_temp);
        ASSERT_FALSE(m_png.empty());
        const auto jpeg = engine::EncodeJpeg(Picture(), 95);
        ASSERT_TRUE(jpeg);
        m_jpeg.assign(jpeg->begin(), jpeg->end());

        httplib::Server& s = m_server.server();
        s.Get("/feed.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"games":[1,2,3]})", "application/json");
        });
        s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "text/plain");
        });
        // What a request sent: its method, its body's type, its Authorization field and its body.
        const auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            // Lets a test prove that a refused request never reached the server.
            ++m_echoed;
            res.set_content(req.method + "\n" + req.get_header_value("Content-Type") + "\n" +
                                req.get_header_value("Authorization") + "\n" + req.body,
                            "text/plain");
        };
        s.Get("/echo", echo);
        s.Post("/echo", echo);
        // Answers with the status named in the path: /status/404 gives 404, with the same short
        // body each time.
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::atoi(req.matches[1].str().c_str());
            res.set_content("status page", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the cap, with the length announced, so the excess is known before the
            // body arrives.
            res.set_content(std::string(kCap + 1, 'x'), "text/plain");
        });
        s.Get("/exactly-cap", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kCap, 'x'), "text/plain");
        });
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // No length announced: the cap can only be found while the body streams in.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // The offset counts the bytes already sent. The stream ends by itself after 33
                // chunks of 64 KiB, just over twice the cap, so it stays finite even if the client
                // never hangs up.
                if (offset > 2 * kCap) {
                    sink.done();
                    return true;
                }
                const std::string chunk(size_t(64) * 1024, 'y');
                // A failed write, as when the client has hung up, is passed on to the server and
                // ends the stream.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Counts down by redirecting to itself: /hop/5 takes five redirects to reach /hop/0, which
        // answers.
        s.Get(R"(/hop/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            const int left = std::atoi(req.matches[1].str().c_str());
            if (left == 0) {
                res.set_content("arrived", "text/plain");
            } else {
                res.set_redirect(m_server.Url("/hop/" + std::to_string(left - 1)));
            }
        });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // Points at this server's own port, so a client that did follow would find something there
        // to connect to.
        s.Get("/to-ftp", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1:" + std::to_string(m_server.port()) + "/file");
        });
        s.Get("/picture.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_png, "image/png");
        });
        s.Get("/picture.jpg", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_jpeg, "image/jpeg");
        });
        // Sends a header alone, without pixels, so only a check made on the header can give the
        // size error.
        s.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(test_support::PngHeader(5000, 5000), "image/png");
        });
        s.Get("/not-a-picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>Not here</html>", "text/html");
        });
        s.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            // Headers, then nothing until the test lets go.
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                // An upper bound, so a server thread does not wait forever if no test releases it.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (!m_release && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                sink.done();
                return true;
            });
        });
        // Comes last, when every route is in place.
        m_server.Start();
    }
    // Lets a handler waiting in /silent finish at its next 5 ms check rather than at its
    // five-second deadline.
    void TearDown() override { m_release = true; }

    std::string Url(const std::string& path) const { return m_server.Url(path); }

    // What the handlers read is declared before the server, so it outlives the server's threads.
    TempFolder m_temp;
    std::string m_png;
    std::string m_jpeg;
    // Atomic because the test's thread sets it while server threads poll it.
    std::atomic<bool> m_release{false};
    std::atomic<int> m_echoed{0};
    LoopbackServer m_server;
    // Declared last and so destroyed first: the client is gone before the server it talks to.
    DesktopClient m_client;
};

}  // namespace

// Also pins the bookkeeping of one good request: started once, no failure, nothing pending, and no
// picture on a text request.
TEST_F(WebClientTest, GetReadsTheBodyAsText) {
    const WebRequest request = m_client.Get(Url("/feed.json"), kCap);
    EXPECT_FALSE(request.isDone());  // nothing waits for the network on the calling frame
    ASSERT_TRUE(PumpUntilDone(m_client, request));
    EXPECT_EQ(request.error(), "");
    EXPECT_TRUE(request.succeeded());
    EXPECT_EQ(request.status(), 200);
    EXPECT_EQ(request.text(), R"({"games":[1,2,3]})");
    EXPECT_FALSE(request.image());
    EXPECT_EQ(m_client.requestsStarted(), 1);
    EXPECT_EQ(m_client.requestsFailed(), 0);
    EXPECT_EQ(m_client.pendingCount(), 0u);
}

// The fields keep the order given, not the alphabetical one. A space becomes %20 rather than a
// plus sign, the separators & and = are escaped inside values, and a character of three UTF-8
// bytes becomes three escapes.
TEST_F(WebClientTest, PostSendsTheFormUrlencodedInItsOrder) {
    const WebRequest request =
        m_client.Post(Url("/form"), {{"zeta", "1"}, {"alpha", "a b&c=d"}, {"mid", "\xED\x95\x9C"}}, kCap);
    ASSERT_TRUE(PumpUntilDone(m_client, request));
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.text(), "application/x-www-form-urlencoded\nzeta=1&alpha=a%20b%26c%3Dd&mid=%ED%95%9C");
}

// The route takes POST alone, so getting an answer shows that an empty form is not turned into a
// GET.
TEST_F(WebClientTest, PostOfAnEmptyFormSendsAnEmptyBody) {
    const WebRequest request = m_client.Post(Url("/form"), {}, kCap);
    ASSERT_TRUE(PumpUntilDone(m_client, request));
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.text(), "application/x-www-form-urlencoded\n");
}

TEST_F(WebClientTest, SendCarriesItsOwnFieldsAndABodyOfAnyType) {
    // The length is given because the data holds a zero byte, where a plain literal would end:
    // four letters and five more bytes make 9.
    const std::string bytes("PLRY\0\x01\xff\r\n", 9);
    struct Case {
        engine::WebCall call;
        std::string echo;
    };
    // The rows cover the defaults: a body without a type goes out as application/octet-stream, and
    // a call without a body becomes a GET with no type at all.
    for (const Case& c :
         {Case{{.url = Url("/echo"), .headers = {{"Authorization", "Basic YTpi"}}, .body = bytes},
               "POST\napplication/octet-stream\nBasic YTpi\n" + bytes},
          Case{{.url = Url("/echo"), .body = "{}", .contentType = "application/json"},
               "POST\napplication/json\n\n{}"},
          Case{{.url = Url("/echo"), .headers = {{"Authorization", "Basic YTpi"}}}, "GET\n\nBasic YTpi\n"}}) {
        // Shortened because the first echo carries raw bytes that do not belong in a test log.
        SCOPED_TRACE(c.echo.substr(0, 20));
        const WebRequest request = m_client.Send(c.call);
        ASSERT_TRUE(PumpUntilDone(m_client, request));
        EXPECT_EQ(request.error(), "");
        EXPECT_EQ(request.text(), c.echo);
    }
}

// A line break in a value or in the content type would start a new field of the sender's choosing.
// The other rows hold a space in a name, an empty name and a zero byte in a value.
TEST_F(WebClientTest, SendRefusesFieldsThatWouldForgeOthers) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        Fields headers;
        std::string contentType;
    };
    for (const Case& c :
         {Case{{{"Authorization", "a\r\nX-Admin: 1"}}, "text/plain"}, Case{{{"X Test", "1"}}, "text/plain"},
          Case{{{"", "1"}}, "text/plain"}, Case{{{"X-Test", std::string("a\0b", 3)}}, "text/plain"},
          Case{{}, "text/plain\nX-Admin: 1"}}) {
        SCOPED_TRACE(c.headers.empty() ? c.contentType : c.headers[0].first);
        const WebRequest request = m_client.Send(
            {.url = Url("/echo"), .headers = c.headers, .body = "x", .contentType = c.contentType});
        EXPECT_TRUE(request.isDone()) << "refused on the spot";
        EXPECT_NE(request.error(), "");
    }
    // Each call was aimed at /echo, so a count of zero shows that none of them went out.
    EXPECT_EQ(m_echoed, 0);
}

// A failing status makes the request fail but leaves status and body readable.
TEST_F(WebClientTest, ErrorStatusesAreErrors) {
    for (int status : {404, 500, 400}) {
        const WebRequest request = m_client.Get(Url("/status/" + std::to_string(status)), kCap);
        ASSERT_TRUE(PumpUntilDone(m_client, request));
        EXPECT_EQ(request.error(), "HTTP " + std::to_string(status));
        EXPECT_FALSE(request.succeeded());
        EXPECT_EQ(request.status(), status);
        EXPECT_EQ(request.text(), "status page");
    }
    // An answer of 204 without a body is a success, so four requests are started and three counted
    // as failed.
    const WebRequest fine = m_client.Get(Url("/status/204"), kCap);
    ASSERT_TRUE(PumpUntilDone(m_client, fine));
    EXPECT_EQ(fine.error(), "");
    EXPECT_EQ(m_client.requestsStarted(), 4);
    EXPECT_EQ(m_client.requestsFailed(), 3);
}

// No HTTP answer ever came, which is what status 0 stands for. The error's wording is left open.
TEST_F(WebClientTest, ARefusedConnectionIsAnError) {
    LoopbackPort closed(LoopbackPort::Kind::Closed);
    const WebRequest request = m_client.Get("http://127.0.0.1:" + std::to_string(closed.port()) + "/", kCap);
    ASSERT_TRUE(PumpUntilDone(m_client, request));
    EXPECT_NE(request.error(), "");
    EXPECT_EQ(request.status(), 0);
    EXPECT_EQ(m_client.requestsFailed(), 1);
}

// The cap has to hold both when the length is announced and when it is not. What was received may
// be kept, but never more than the cap.
TEST_F(WebClientTest, ABodyPastItsCapIsAborted) {
    for (const char* path : {"/big", "/big-chunked"}) {
        const WebRequest request = m_client.Get(Url(path), kCap);
        ASSERT_TRUE(PumpUntilDone(m_client, request)) << path;
        EXPECT_EQ(request.error(), "Response larger than 1048576 bytes") << path;
        EXPECT_LE(request.text().size(), kCap) << path;
    }
    // The cap is inclusive: a body of exactly that size is complete and no error.
    const WebRequest atCap = m_client.Get(Url("/exactly-cap"), kCap);
    ASSERT_TRUE(PumpUntilDone(m_client, atCap));
    EXPECT_EQ(atCap.error(), "");
    EXPECT_EQ(atCap.text().size(), kCap);
}

// Both requests are started before either is waited for, so they are under way together. The sixth
// redirect is one too many, and that request must not end with the final page.
TEST_F(WebClientTest, FollowsUpToFiveRedirects) {
    const WebRequest five = m_client.Get(Url("/hop/5"), kCap);
    const WebRequest six = m_client.Get(Url("/hop/6"), kCap);
    ASSERT_TRUE(PumpUntilDone(m_client, five));
    ASSERT_TRUE(PumpUntilDone(m_client, six));
    EXPECT_EQ(five.error(), "");
    EXPECT_EQ(five.text(), "arrived");
    EXPECT_NE(six.error(), "");
    EXPECT_NE(six.text(), "arrived");
}

TEST_F(WebClientTest, RedirectsToOtherSchemesFail) {
    for (const char* path : {"/to-file", "/to-ftp"}) {
        const WebRequest request = m_client.Get(Url(path), kCap);
        ASSERT_TRUE(PumpUntilDone(m_client, request)) << path;
        EXPECT_NE(request.error(), "") << path;
        // A password file contains "root:", so its absence shows that no local file's content was
        // handed over as an answer.
        EXPECT_EQ(request.text().find("root:"), std::string::npos) << path;
    }
}

// Such an address is turned down within the call itself, so the handle is done without pumping.
// The last two rows have no scheme at all.
TEST_F(WebClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "", "127.0.0.1/x"}) {
        const WebRequest request = m_client.Get(url, kCap);
        EXPECT_TRUE(request.isDone()) << url;
        EXPECT_EQ(request.error(), "Refused address: only http and https are fetched") << url;
        const WebRequest picture = m_client.GetImage(url);
        EXPECT_EQ(picture.error(), "Refused address: only http and https are fetched") << url;
    }
    // Five addresses, each tried once with Get and once with GetImage.
    EXPECT_EQ(m_client.requestsFailed(), 10);
}

// The server would let go after five seconds, so an end within three comes from the client's 200
// ms limit.
TEST_F(WebClientTest, ATransferEndsAtItsTimeLimit) {
    DesktopClient client(WebClientOptions{.timeout = std::chrono::milliseconds(200)});
    const WebRequest request = client.Get(Url("/silent"), kCap);
    ASSERT_TRUE(PumpUntilDone(client, request, std::chrono::seconds(3)));
    EXPECT_NE(request.error(), "");
    EXPECT_TRUE(request.timedOut());
}

// Here the headers arrive and then nothing more. The wait of four seconds stays below the route's
// own five, so the stall limit must be what ends it.
TEST_F(WebClientTest, AStalledTransferEnds) {
    DesktopClient client(WebClientOptions{.stallTime = std::chrono::seconds(1)});
    const WebRequest request = client.GetImage(Url("/silent"));
    ASSERT_TRUE(PumpUntilDone(client, request, std::chrono::seconds(4)));
    EXPECT_NE(request.error(), "");
    EXPECT_TRUE(request.timedOut());
}

// Holds each limit from both sides: at 700 ms the request must still be open, as the limit is one
// second, and within three more it must be over. Each row sets one limit, so either is shown to
// work with the other left at its default.
TEST_F(WebClientTest, APeerThatNeverAnswersIsGivenUpAtTheClientsLimitsOnTheWallClock) {
    using namespace std::chrono_literals;
    struct Case {
        const char* name;
        WebClientOptions options;
    };
    // The kernel accepts the connection, so the client gets past connecting and waits for an
    // answer that never comes.
    LoopbackPort peer(LoopbackPort::Kind::Silent);
    for (const Case& c : {Case{"stall", {.stallTime = 1s}}, Case{"whole transfer", {.timeout = 1000ms}}}) {
        SCOPED_TRACE(c.name);
        DesktopClient client(c.options);
        const WebRequest request = client.Get(peer.Url(), kCap);
        EXPECT_FALSE(PumpUntilDone(client, request, 700ms)) << "given up before its limit";
        ASSERT_TRUE(PumpUntilDone(client, request, 3s));
        EXPECT_TRUE(request.timedOut());
        EXPECT_NE(request.error(), "");
    }
}

// A refused connection, an error status and a good answer all end without the flag, and so does an
// empty handle. Callers can thus tell a slow peer from a failing one.
TEST_F(WebClientTest, OnlyTheTimeLimitsCountAsTimedOut) {
    LoopbackPort closed(LoopbackPort::Kind::Closed);
    const WebRequest refused = m_client.Get("http://127.0.0.1:" + std::to_string(closed.port()) + "/", kCap);
    const WebRequest status = m_client.Get(Url("/status/500"), kCap);
    const WebRequest answered = m_client.Get(Url("/feed.json"), kCap);
    for (const WebRequest* request : {&refused, &status, &answered}) {
        ASSERT_TRUE(PumpUntilDone(m_client, *request));
        EXPECT_FALSE(request->timedOut()) << request->url() << ": " << request->error();
    }
    EXPECT_FALSE(WebRequest().timedOut());
}

TEST_F(WebClientTest, DecodesPngAndJpegPictures) {
    const WebRequest png = m_client.GetImage(Url("/picture.png"));
    const WebRequest jpeg = m_client.GetImage(Url("/picture.jpg"));
    ASSERT_TRUE(PumpUntilDone(m_client, png));
    ASSERT_TRUE(PumpUntilDone(m_client, jpeg));
    ASSERT_EQ(png.error(), "");
    ASSERT_TRUE(png.image());
    // PNG loses nothing, so the pixels must match exactly. JPEG changes colours slightly, so only
    // its size is compared below.
    EXPECT_EQ(png.image()->pixels, Picture().pixels);
    ASSERT_EQ(jpeg.error(), "");
    ASSERT_TRUE(jpeg.image());
    EXPECT_EQ(jpeg.image()->width, 4);
    EXPECT_EQ(jpeg.image()->height, 2);
    EXPECT_EQ(png.text(), "");  // a picture's body went to the decoder
}

// The refusal counts as a failed request although the server answered normally.
TEST_F(WebClientTest, RefusesAnOversizedPictureFromItsHeader) {
    const WebRequest request = m_client.GetImage(Url("/huge.png"));
    ASSERT_TRUE(PumpUntilDone(m_client, request));
    EXPECT_EQ(request.error(), "Picture refused: the picture's size 5000 x 5000 exceeds 4096 x 4096");
    EXPECT_FALSE(request.image());
    EXPECT_EQ(m_client.requestsFailed(), 1);
}

// The page comes with a good status, so it is the bytes that decide and not the HTTP result.
TEST_F(WebClientTest, AnAnswerThatIsNoPictureFails) {
    const WebRequest request = m_client.GetImage(Url("/not-a-picture.png"));
    ASSERT_TRUE(PumpUntilDone(m_client, request));
    EXPECT_EQ(request.error(), "Picture refused: the picture is of an unknown format");
    EXPECT_FALSE(request.image());
}

TEST_F(WebClientTest, CachesADownloadedPictureAsPngAndReadsItBack) {
    // The folder does not exist yet; the client has to create it on the way to writing the file.
    const fs::path cacheFile = m_temp / "ourgames" / engine::CacheFileName(Url("/picture.jpg"));
    const WebRequest download =
        m_client.GetImage(Url("/picture.jpg"), ImageRequestOptions{.cacheFile = cacheFile});
    ASSERT_TRUE(PumpUntilDone(m_client, download));
    ASSERT_EQ(download.error(), "");
    EXPECT_EQ(download.cacheError(), "");
    const std::optional<Image> cached = engine::LoadPng(cacheFile);  // PNG data whatever the server sent
    ASSERT_TRUE(cached);
    // Compared with the downloaded picture and not with the source, because the JPEG has already
    // altered the colours. The PNG copy adds no loss of its own.
    EXPECT_EQ(cached->pixels, download.image()->pixels);

    const WebRequest local = m_client.LoadImageFile("file:///" + cacheFile.string());
    ASSERT_TRUE(PumpUntilDone(m_client, local));
    ASSERT_EQ(local.error(), "");
    ASSERT_TRUE(local.image());
    EXPECT_EQ(local.image()->pixels, download.image()->pixels);
    // A file read involves no HTTP answer, so the status stays 0 even on success.
    EXPECT_EQ(local.status(), 0);
}

// The picture is fitted with its proportions kept: 4 x 2 into 2 x 2 gives 2 x 1. The cache holds
// the full picture, so a later request can ask for another size.
TEST_F(WebClientTest, APictureWantedSmallerIsShrunkButCachedWhole) {
    const fs::path cacheFile = m_temp / "gamebanner" / "picture.png";
    const WebRequest download = m_client.GetImage(
        Url("/picture.png"), ImageRequestOptions{.cacheFile = cacheFile, .fit = {.width = 2, .height = 2}});
    ASSERT_TRUE(PumpUntilDone(m_client, download));
    ASSERT_EQ(download.error(), "");
    ASSERT_TRUE(download.image());
    EXPECT_EQ(download.image()->width, 2);
    EXPECT_EQ(download.image()->height, 1);
    const std::optional<Image> cached = engine::LoadPng(cacheFile);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->pixels, Picture().pixels);

    // With only a width of 1 given, the height would come to half a row; it is kept at one row so
    // the picture does not vanish.
    const WebRequest local =
        m_client.LoadImageFile("file://" + cacheFile.string(), engine::kImageBodyLimit, {.width = 1});
    ASSERT_TRUE(PumpUntilDone(m_client, local));
    ASSERT_TRUE(local.image());
    EXPECT_EQ(local.image()->width, 1);
    EXPECT_EQ(local.image()->height, 1);
}

// Keeping a copy is a side matter: its failure goes to cacheError, while the request succeeds and
// is not counted as failed.
TEST_F(WebClientTest, AnUnwritableCacheFolderStillYieldsThePicture) {
    // A file where the folder should be: no permission trick that root would walk through.
    const fs::path blocker = m_temp / "ourgames";
    ASSERT_TRUE(engine::WriteFileAtomically(blocker, std::vector<uint8_t>{1}));
    const fs::path cacheFile = blocker / "picture.png";
    const WebRequest request =
        m_client.GetImage(Url("/picture.png"), ImageRequestOptions{.cacheFile = cacheFile});
    ASSERT_TRUE(PumpUntilDone(m_client, request));
    EXPECT_EQ(request.error(), "");
    ASSERT_TRUE(request.image());
    EXPECT_EQ(request.image()->pixels, Picture().pixels);
    EXPECT_NE(request.cacheError(), "");
    EXPECT_EQ(m_client.requestsFailed(), 0);
}

// The folder is a link to a second temporary folder, where a write that followed it would leave a
// file behind.
TEST_F(WebClientTest, ACacheFolderThatIsALinkIsNotWrittenThrough) {
    test_support::TempFolder elsewhere;
    fs::create_directory_symlink(elsewhere.path(), m_temp / "ourgames");
    const WebRequest request = m_client.GetImage(
        Url("/picture.png"), ImageRequestOptions{.cacheFile = m_temp / "ourgames" / "picture.png"});
    ASSERT_TRUE(PumpUntilDone(m_client, request));
    ASSERT_TRUE(request.image()) << "the picture is shown all the same";
    EXPECT_NE(request.cacheError(), "");
    EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "nothing kept outside the data folder";
}

TEST_F(WebClientTest, LoadImageFileTakesOnlyReadablePicturesByFileAddress) {
    const fs::path text = m_temp / "note.png";
    ASSERT_TRUE(engine::WriteFileAtomically(text, std::vector<uint8_t>{'h', 'i'}));
    struct Case {
        std::string url;
        std::string error;
    } cases[] = {
        {Url("/picture.png"), "Not a file:/// address"},
        {"file://host/x.png", "Not a file:/// address"},
        {"file:///" + (m_temp / "missing.png").string(),
         "File could not be read: //" + (m_temp / "missing.png").string().substr(1)},
        {"file://" + text.string(), "Picture refused: the picture is of an unknown format"},
    };
    for (const Case& c : cases) {
        const WebRequest request = m_client.LoadImageFile(c.url);
        ASSERT_TRUE(PumpUntilDone(m_client, request)) << c.url;
        EXPECT_EQ(request.error(), c.error) << c.url;
    }
    // A pipe in the cache folder must not hold up the worker (opening it would wait for a writer).
    const fs::path pipe = m_temp / "pipe.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const WebRequest fromPipe = m_client.LoadImageFile("file://" + pipe.string());
    ASSERT_TRUE(PumpUntilDone(m_client, fromPipe));
    EXPECT_EQ(fromPipe.error(), "File could not be read: " + pipe.string());

    // The file holds two bytes and the limit is one. It is no picture either, so this message
    // shows that the size is checked before the format.
    const WebRequest tooLarge = m_client.LoadImageFile("file://" + text.string(), 1);
    ASSERT_TRUE(PumpUntilDone(m_client, tooLarge));
    EXPECT_EQ(tooLarge.error(), "File larger than 1 bytes");
}

// A reader gets the body, may leave a value in result, and returns an error text that is empty
// when all is well.
TEST_F(WebClientTest, ABodyReaderReadsTheAnswerOnTheWorker) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Starts as true, so the test also fails if the reader is never called.
    std::atomic<bool> readOnMain{true};
    const WebRequest read =
        m_client.Get(Url("/feed.json"), kCap, [&](std::string_view body, std::any& result) {
            readOnMain = std::this_thread::get_id() == mainThread;
            result = body.size();
            return std::string();
        });
    ASSERT_TRUE(PumpUntilDone(m_client, read));
    EXPECT_FALSE(readOnMain) << "the frame never waits for a reader";
    EXPECT_EQ(read.error(), "");
    // The pointer form gives null when the stored type differs, so a mismatch is reported here
    // instead of throwing from the line below.
    ASSERT_NE(std::any_cast<size_t>(&read.result()), nullptr);
    EXPECT_EQ(std::any_cast<size_t>(read.result()), read.text().size());

    // Stores a value and still returns an error. The error wins: the request fails and the value
    // is dropped.
    const WebRequest refused = m_client.Get(Url("/feed.json"), kCap, [](std::string_view, std::any& result) {
        result = 1;
        return std::string("not what was expected");
    });
    ASSERT_TRUE(PumpUntilDone(m_client, refused));
    EXPECT_EQ(refused.error(), "Answer not usable: not what was expected");
    EXPECT_FALSE(refused.result().has_value());
    EXPECT_EQ(refused.text(), R"({"games":[1,2,3]})") << "the body is still there to look at";
    EXPECT_EQ(m_client.requestsFailed(), 1);

    int readerCalls = 0;
    const WebRequest failed = m_client.Get(Url("/status/500"), kCap, [&](std::string_view, std::any&) {
        ++readerCalls;
        return std::string();
    });
    ASSERT_TRUE(PumpUntilDone(m_client, failed));
    EXPECT_EQ(failed.error(), "HTTP 500");
    EXPECT_EQ(readerCalls, 0) << "only a successful answer is read";
}

// The client may replace a broken cache file by a download once; when the file is broken again,
// the request fails. This keeps a file that breaks each time from causing endless downloads.
TEST_F(WebClientTest, ABrokenCachedPictureIsFetchedAgainOnceInTheClientsLife) {
    const fs::path cacheFile = m_temp / "ourgames" / "picture.png";
    fs::create_directories(cacheFile.parent_path());
    ASSERT_TRUE(engine::WriteFileAtomically(cacheFile, std::vector<uint8_t>{'b', 'a', 'd'}));
    const ImageRequestOptions options{.cacheFile = cacheFile, .readCacheFirst = true};
    const WebRequest first = m_client.GetImage(Url("/picture.png"), options);
    ASSERT_TRUE(PumpUntilDone(m_client, first));
    EXPECT_EQ(first.error(), "");
    ASSERT_TRUE(first.image());
    EXPECT_EQ(first.image()->pixels, Picture().pixels);
    const std::optional<Image> replaced = engine::LoadPng(cacheFile);
    ASSERT_TRUE(replaced) << "the broken file was replaced by the downloaded picture";
    EXPECT_EQ(replaced->pixels, Picture().pixels);
    EXPECT_EQ(m_client.requestsFailed(), 0);

    // No route serves this address, so a fetch would have failed; success shows that the file
    // alone was used.
    const WebRequest cached = m_client.GetImage(Url("/missing.png"), options);
    ASSERT_TRUE(PumpUntilDone(m_client, cached));
    EXPECT_EQ(cached.error(), "") << "a good cached file is read, whatever the address";

    // Breaks the same file again under the same client, whose one replacement is already spent.
    ASSERT_TRUE(engine::WriteFileAtomically(cacheFile, std::vector<uint8_t>{'b', 'a', 'd'}));
    const WebRequest again = m_client.GetImage(Url("/picture.png"), options);
    ASSERT_TRUE(PumpUntilDone(m_client, again));
    EXPECT_NE(again.error(), "") << "broken twice: not fetched over and over";
    EXPECT_EQ(m_client.requestsFailed(), 1);
}

// The inner block destroys the client while the request is open. The handle stays valid
// afterwards, done and with an error, so code that holds one never waits for a client that is
// gone.
TEST(WebClient, RequestsOutliveTheClient) {
    LoopbackServer server;
    server.server().Get("/never", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("late", "text/plain");
    });
    server.Start();
    WebRequest pending;
    {
        DesktopClient client;
        pending = client.Get(server.Url("/never"), kCap);
        EXPECT_FALSE(pending.isDone());
    }
    EXPECT_TRUE(pending.isDone());
    EXPECT_EQ(pending.error(), "Request cancelled: the HTTP client closed");
}

// A handle that was never given a request reads as done and failed, so callers need no separate
// check for it.
TEST(WebClient, AnEmptyHandleIsAFailedRequest) {
    const WebRequest none;
    EXPECT_TRUE(none.isDone());
    EXPECT_FALSE(none.succeeded());
    EXPECT_EQ(none.error(), "No request");
}
