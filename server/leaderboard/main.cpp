// The leaderboard service: accepts a score only by replaying its run with the game's own simulation.
//
//   leaderboard_server [--bind ADDRESS] [--port N] [--db FILE | --db postgresql://...] [options]
//
// The first line on standard output is the service's base address; then one line per request.
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/core/log.h"
#include "server/leaderboard/leaderboard_server.h"
#include "server/leaderboard/open_store.h"
#include "server/leaderboard/replay_workers.h"

namespace {

using namespace leaderboard;

constexpr const char* kUsage =
    "usage: leaderboard_server [--bind ADDRESS] [--port N] [--db FILE|postgresql://...] [--replay-workers "
    "N]\n"
    "       [--max-run-minutes M] [--replay-cpu-seconds S] [--player-limit N] [--address-limit N]\n"
    "       [--registration-limit N] [--trust-proxy] [--allow-origin ORIGIN]";

struct Options {
    ServerOptions server;
    int port = 0;
    std::string database = "leaderboard.db";
    int replayWorkers = int(std::max(1u, std::thread::hardware_concurrency()));
    ReplayLimits replay;
    ApiLimits api;
    bool worker = false;  // run as one of the server's replay workers
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number min, Number max) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max))
        return std::nullopt;
    return value;
}

/// The options, or nullopt after printing what is wrong with them.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        auto number = [&](auto& field, auto min, auto max, const char* what) {
            const auto parsed =
                value ? ParseNumber<std::decay_t<decltype(field)>>(value, min, max) : std::nullopt;
            if (!parsed) {
                std::cerr << "leaderboard_server: " << arg << " needs " << what << "\n";
                return false;
            }
            field = *parsed;
            ++i;
            return true;
        };
        bool ok = true;
        if (arg == "--bind" && value) {
            options.server.bindAddress = argv[++i];
        } else if (arg == "--db" && value) {
            options.database = argv[++i];
        } else if (arg == "--port") {
            ok = number(options.port, 0, 65535, "a number from 0 to 65535");
        } else if (arg == "--replay-workers") {
            ok = number(options.replayWorkers, 1, 1024, "a number from 1 to 1024");
        } else if (arg == "--max-run-minutes") {
            ok = number(options.replay.maxRunSeconds, 0.1, 24 * 60.0, "minutes from 0.1 to 1440");
            options.replay.maxRunSeconds *= 60;
        } else if (arg == "--replay-cpu-seconds") {
            ok = number(options.replay.cpuSeconds, 0.001, 600.0, "seconds from 0.001 to 600");
        } else if (arg == "--player-limit") {
            ok = number(options.api.submissionsPerMinutePerPlayer, 1.0, 1e9,
                        "submissions a minute, at least 1");
        } else if (arg == "--address-limit") {
            ok = number(options.api.submissionsPerMinutePerAddress, 1.0, 1e9,
                        "submissions a minute, at least 1");
        } else if (arg == "--registration-limit") {
            ok = number(options.api.registrationsPerMinutePerAddress, 1.0, 1e9,
                        "registrations a minute, at least 1");
        } else if (arg == "--allow-origin" && value) {
            options.server.allowOrigin = argv[++i];
        } else if (arg == "--trust-proxy") {
            options.server.trustProxy = true;
        } else if (arg == "--replay-worker") {
            options.worker = true;
        } else {
            std::cerr << "leaderboard_server: unexpected argument '" << arg << "'\n" << kUsage << "\n";
            return std::nullopt;
        }
        if (!ok) return std::nullopt;
    }
    options.server.threads = std::max(32, 4 * options.replayWorkers);
    return options;
}

int Serve(const Options& options) {
    // A shell starts background commands with SIGINT ignored, and a signal that is ignored may be thrown
    // away even while blocked, so sigwait would never see it.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    // Blocked before any thread starts, so every thread inherits it and only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<ScoreStore> store;
    try {
        store = OpenStore(options.database);
    } catch (const StoreError& error) {
        std::cerr << "leaderboard_server: " << error.what() << "\n";
        return 1;
    }
    // The workers are this very program, even once its file has been replaced by a newer build.
    ReplayWorkers judge(ReplayWorkerCommand("/proc/self/exe", options.replay), options.replayWorkers,
                        options.replay);
    LeaderboardApi api(*store, judge, options.api);
    LeaderboardServer server(api, options.api, options.server,
                             [](const std::string& line) { std::cout << line << std::endl; });
    if (!server.Bind(options.port)) {
        std::cerr << "leaderboard_server: cannot listen on " << options.server.bindAddress << ":"
                  << options.port << "\n";
        return 1;
    }
    std::cout << server.BaseAddress() << std::endl;
    server.Start();
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A worker that has gone is found out by the failed write, not by a signal that ends the server.
    signal(SIGPIPE, SIG_IGN);
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) return 2;
    if (options->worker) {
        // The game's own notes of each replay (its promotions failing to load, say) are no news here.
        engine::SetLogQuiet(true);
        SimulationJudge judge(options->replay);
        return RunReplayWorker(judge, kReplayWorkerSocket, options->api.maxReplayBytes);
    }
    return Serve(*options);
}
