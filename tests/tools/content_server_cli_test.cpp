// Runs the content server as the game's developers and tests do: a child process on a free port.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/server_process.h"
#include "tools/content_server/content_server.h"

namespace {

using test_support::ServerProcess;

// Taken from the source tree, so the tests do not depend on the directory they are run from.
const std::string kContentDir = std::string(PELLO_SOURCE_DIR) + "/content";

/// Host, port and path of an address on the server, e.g. "http://127.0.0.1:4000/cdn/x.png".
struct Address {
    std::string host;
    int port = 0;
    std::string path;
};
std::optional<Address> SplitAddress(const std::string& url) {
    const std::string scheme = "http://";
    const size_t colon = url.find(':', scheme.size()), slash = url.find('/', scheme.size());
    if (!url.starts_with(scheme) || colon == std::string::npos || slash == std::string::npos || colon > slash)
        return std::nullopt;
    return Address{url.substr(scheme.size(), colon - scheme.size()),
                   std::stoi(url.substr(colon + 1, slash - colon - 1)), url.substr(slash)};
}

TEST(ContentServerCli, ServesTheSampleFeedsUntilTerminated) {
    struct Case {
        int stopSignal;
        bool interruptIgnored;  // as a shell starts a background command
    };
    // Each case needs a process of its own, since the signal ends it. The last one shows that the
    // server answers SIGINT even when it was started with that signal ignored.
    for (const Case c : {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGINT, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "signal " << c.stopSignal << (c.interruptIgnored ? ", SIGINT ignored" : ""));
        // The child inherits what this process ignores.
        const auto previous = signal(SIGINT, c.interruptIgnored ? SIG_IGN : SIG_DFL);
        ServerProcess server(CONTENT_SERVER_BINARY, {kContentDir});
        // Signal handling is shared by the whole process, so it is put back as soon as the child
        // has been started.
        signal(SIGINT, previous);
        ASSERT_TRUE(server.Started());
        // The first line of output is the base address, the test's source for the port, which it
        // did not choose.
        const std::optional<std::string> base = server.ReadLine();
        ASSERT_TRUE(base);
        const std::optional<Address> at = SplitAddress(*base);
        ASSERT_TRUE(at) << *base;
        EXPECT_EQ(at->host, "127.0.0.1");
        EXPECT_EQ(at->path, "/cdn/html5-common/");
        EXPECT_GT(at->port, 0);

        httplib::Client client(at->host, at->port);
        auto feed = client.Get(at->path + "ourgames.json");
        ASSERT_TRUE(feed);
        ASSERT_EQ(feed->status, 200);
        EXPECT_EQ(server.ReadLine(), "GET /cdn/html5-common/ourgames.json 200");
        // The list feed names its images by full address on this very server.
        const nlohmann::json games = nlohmann::json::parse(feed->body).at("games");
        // Calling front() on an empty array is undefined, so this has to stop the test first.
        ASSERT_FALSE(games.empty());
        const std::string image = games.front().at("imagePath");
        ASSERT_TRUE(image.starts_with(*base)) << image;
        auto picture = client.Get(SplitAddress(image)->path);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 200);
        EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
        EXPECT_TRUE(picture->body.starts_with("\x89PNG"));

        EXPECT_EQ(server.Stop(c.stopSignal), 0);
    }
}

// Two addresses are in play: the printed one, where the server listens and the client connects,
// and the --feed-base one, which only appears inside the feeds. Nothing has to run on port 8000,
// as the test just compares text.
TEST(ContentServerCli, AFeedBaseIsTheAddressTheFeedsName) {
    const std::string proxy = "http://127.0.0.1:8000/cdn/html5-common/";
    ServerProcess server(CONTENT_SERVER_BINARY, {"--feed-base", proxy, kContentDir});
    ASSERT_TRUE(server.Started());
    const std::optional<std::string> base = server.ReadLine();
    ASSERT_TRUE(base);
    const std::optional<Address> at = SplitAddress(*base);
    ASSERT_TRUE(at) << "it still tells where it listens: " << *base;
    httplib::Client client(at->host, at->port);
    auto feed = client.Get(at->path + "ourgames.json");
    ASSERT_TRUE(feed);
    ASSERT_EQ(feed->status, 200);
    const std::string image = nlohmann::json::parse(feed->body).at("games").front().at("imagePath");
    EXPECT_TRUE(image.starts_with(proxy)) << image;
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(ContentServerCli, RefusesBadCommandLinesAndTakenPorts) {
    // Holds a port until the test ends, so that the child given the same number cannot have it.
    // Binding to 0 takes a free port, and being bound is enough: this server is not started.
    content_server::ContentServer holder(kContentDir, [](const std::string&) {});
    const std::optional<int> taken = holder.Bind(0);
    ASSERT_TRUE(taken);

    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 2 means the command line was refused, 1 that it was accepted but the port could not
    // be had. 70000 is above 65535, the highest port; the last three bases lack the feed path, use
    // another scheme or end in a newline.
    const Case cases[] = {
        {{}, 2},
        {{"--port"}, 2},
        {{"--port", "http", kContentDir}, 2},
        {{"--port", "70000", kContentDir}, 2},
        {{"--verbose", kContentDir}, 2},
        {{kContentDir, kContentDir}, 2},
        {{kContentDir + "/no-such-folder"}, 2},
        {{"--port", std::to_string(*taken), kContentDir}, 1},
        {{"--feed-base", kContentDir}, 2},
        {{"--feed-base", "http://127.0.0.1:8000/", kContentDir}, 2},
        {{"--feed-base", "javascript:alert(1)//cdn/html5-common/", kContentDir}, 2},
        {{"--feed-base", "http://127.0.0.1:8000/cdn/html5-common/\n", kContentDir}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ServerProcess server(CONTENT_SERVER_BINARY, c.args);
        ASSERT_TRUE(server.Started());
        EXPECT_EQ(server.Stop(0), c.status);
        EXPECT_EQ(server.ReadLine(), std::nullopt);  // nothing on standard output
    }
}

}  // namespace
