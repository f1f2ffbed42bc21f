// The development content server: serves a content folder to the game on the loopback interface.
//
//   content_server [--port N] [--feed-base URL] DIR
//
// The first line on standard output is the content base address; then one line per request. With
// --feed-base the feeds name URL instead (ending in /cdn/html5-common/): where a proxy in front of the
// server serves the content, as the browser build's page server does.
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/web_address.h"
#include "tools/content_server/content_server.h"

namespace {

constexpr const char* kUsage = "usage: content_server [--port N] [--feed-base URL] DIR";
constexpr std::string_view kContentPath = "/cdn/html5-common/";

struct Options {
    std::filesystem::path root;
    int port = 0;
    std::string feedBase;
};

std::optional<int> ParsePort(std::string_view text) {
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        return std::nullopt;
    return port;
}

/// The options, or nullopt after printing what is wrong with them.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    bool haveRoot = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--port") {
            std::optional<int> port = i + 1 < argc ? ParsePort(argv[++i]) : std::nullopt;
            if (!port) {
                std::cerr << "content_server: --port needs a number from 0 to 65535\n";
                return std::nullopt;
            }
            options.port = *port;
        } else if (arg == "--feed-base") {
            const std::string_view base = i + 1 < argc ? argv[++i] : "";
            if (!engine::IsWebAddress(base) || !base.ends_with(kContentPath)) {
                std::cerr << "content_server: --feed-base needs an http or https address ending in "
                          << kContentPath << "\n";
                return std::nullopt;
            }
            options.feedBase = base;
        } else if (!arg.starts_with("-") && !haveRoot) {
            options.root = arg;
            haveRoot = true;
        } else {
            std::cerr << "content_server: unexpected argument '" << arg << "'; " << kUsage << "\n";
            return std::nullopt;
        }
    }
    if (!haveRoot) {
        std::cerr << kUsage << "\n";
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(options.root, error)) {
        std::cerr << "content_server: " << options.root.string() << " is not a folder\n";
        return std::nullopt;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) return 2;

    // A shell starts background commands with SIGINT ignored, and a signal that is ignored may be thrown
    // away even while blocked, so sigwait would never see it.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    // Blocked before any thread starts, so every thread inherits it and only sigwait below sees them:
    // the server is stopped from ordinary code, not from a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    content_server::ContentServer server(options->root,
                                         [](const std::string& line) { std::cout << line << std::endl; });
    if (!server.Bind(options->port)) {
        std::cerr << "content_server: cannot listen on 127.0.0.1:" << options->port << "\n";
        return 1;
    }
    if (!options->feedBase.empty()) server.SetFeedBase(options->feedBase);
    std::cout << server.BaseAddress() << std::endl;
    server.Start();

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
