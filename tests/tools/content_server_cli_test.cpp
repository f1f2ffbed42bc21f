// Runs the content server as the game's developers and tests do: a child process on a free port.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/content_server/content_server.h"

extern char** environ;

namespace {

const std::string kContentDir = std::string(PELLO_SOURCE_DIR) + "/content";

/// The server binary running with standard output on a pipe; killed if a test leaves it running.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        args.insert(args.begin(), CONTENT_SERVER_BINARY);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Its complaints about bad command lines are expected here; the exit status is what is checked.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_out = out[0];
    }
    ~ServerProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) close(m_out);
    }

    bool Started() const { return m_pid > 0; }

    /// The next line of its standard output, or nullopt at its end or after five seconds.
    std::optional<std::string> ReadLine() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (true) {
            if (size_t end = m_buffer.find('\n'); end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{m_out, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0) return std::nullopt;
            char chunk[512];
            const ssize_t got = read(m_out, chunk, sizeof(chunk));
            if (got <= 0) return std::nullopt;
            m_buffer.append(chunk, size_t(got));
        }
    }

    /// Its exit status after `stopSignal` (none for 0), or -1 when it did not exit by itself within five
    /// seconds (it is killed then) or did not exit normally.
    int Stop(int stopSignal) {
        if (stopSignal) kill(m_pid, stopSignal);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;  // the destructor kills it
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
};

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
    for (const Case c : {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGINT, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "signal " << c.stopSignal << (c.interruptIgnored ? ", SIGINT ignored" : ""));
        // The child inherits what this process ignores.
        const auto previous = signal(SIGINT, c.interruptIgnored ? SIG_IGN : SIG_DFL);
        ServerProcess server({kContentDir});
        signal(SIGINT, previous);
        ASSERT_TRUE(server.Started());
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

TEST(ContentServerCli, AFeedBaseIsTheAddressTheFeedsName) {
    const std::string proxy = "http://127.0.0.1:8000/cdn/html5-common/";
    ServerProcess server({"--feed-base", proxy, kContentDir});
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
    content_server::ContentServer holder(kContentDir, [](const std::string&) {});
    const std::optional<int> taken = holder.Bind(0);
    ASSERT_TRUE(taken);

    struct Case {
        std::vector<std::string> args;
        int status;
    };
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
        ServerProcess server(c.args);
        ASSERT_TRUE(server.Started());
        EXPECT_EQ(server.Stop(0), c.status);
        EXPECT_EQ(server.ReadLine(), std::nullopt);  // nothing on standard output
    }
}

}  // namespace
