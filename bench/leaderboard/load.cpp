// The leaderboard service under load: many installs submitting bot runs at once for a while, the server
// killed with SIGKILL half-way and started again on the same database, then a check that every score it
// answered for is there, counted once, and that forged runs are refused.
//
//   leaderboard_load [--clients N] [--seconds S] [--replays N] [--workers N]
//
// Prints submissions a second (in all and per processor), latency percentiles, what the restart cost,
// and the checks. Not a test: it takes a minute and the whole machine.
#include <httplib.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/leaderboard/bot_replays.h"
#include "play/run_replay.h"
#include "server/leaderboard/authorization.h"
#include "server/leaderboard/credentials.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;
using test_support::ServerProcess;

// The defaults describe a full run. `workers` is at least 1, because hardware_concurrency() may
// return 0 when the processor count is unknown.
struct Options {
    int clients = 200;
    double seconds = 60;
    size_t replays = 20000;
    int workers = int(std::max(1u, std::thread::hardware_concurrency()));
};

// Reads the arguments as flag and value pairs. A last flag without a value is left out by the
// loop's bound, and an unknown flag is skipped together with its value. A value that isn't a
// number makes std::stoi and its kin throw, which main turns into a message and exit code 1.
Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--clients")
            options.clients = std::stoi(value);
        else if (flag == "--seconds")
            options.seconds = std::stod(value);
        else if (flag == "--replays")
            options.replays = std::stoul(value);
        else if (flag == "--workers")
            options.workers = std::stoi(value);
    }
    return options;
}

/// What one client saw.
struct Tally {
    // Attempts that got no answer or a 503 are not in here; they only count in `retried`.
    std::vector<double> latencyMs;  // of every answer
    std::vector<double> playedMs;   // of answers to replays played (raised or kept)
    int played = 0, duplicates = 0, refused = 0, retried = 0;
    // Keyed by digest, so a run sent again overwrites its own entry instead of counting twice.
    // Duplicates are entered too, since they are also answered 200.
    std::map<std::string, int64_t> accepted;  // replay digest -> score, answered 200
};

/// The service as a child process on a fixed port and database; started again after a kill.
class Service {
public:
    Service(std::string binary, std::string db, int workers)
        : m_binary(std::move(binary)), m_db(std::move(db)), m_workers(workers) {}
    /// Starts it (on `port`, or a free one for 0); its port.
    int Start(int port) {
        // On a second Start the drain thread must already be joined, because assigning to a
        // joinable std::thread ends the program. Stop sees to that; a Start that returned 0 never
        // began one.
        m_process = std::make_unique<ServerProcess>(
            m_binary,
            std::vector<std::string>{"--db", m_db, "--port", std::to_string(port), "--replay-workers",
                                     std::to_string(m_workers), "--player-limit", "1000000",
                                     "--address-limit", "1000000", "--registration-limit", "1000000"});
        const std::optional<std::string> base = m_process->ReadLine();
        std::smatch match;
        if (!base || !std::regex_match(*base, match, std::regex(R"(http://127\.0\.0\.1:(\d+)/)"))) return 0;
        // Its log lines are read away, so that it never waits on a full pipe.
        m_drain = std::thread([process = m_process.get()] {
            // Ends at the first read that yields no line. The thread holds a bare pointer to the
            // process object, so that object has to outlive it.
            while (process->ReadLine(std::chrono::hours(1))) {
            }
        });
        return std::stoi(match[1]);
    }
    void Kill() { Stop(SIGKILL); }
    // Does nothing without a process, so an explicit Stop followed by the destructor's is fine.
    // The order matters: stopping the process lets the drain thread's read end, the join waits for
    // that thread, and only then may the object it reads from be destroyed.
    void Stop(int stopSignal = SIGTERM) {
        if (!m_process) return;
        m_process->Stop(stopSignal);
        if (m_drain.joinable()) m_drain.join();
        m_process.reset();
    }
    // Covers the early returns in Run as well, where a drain thread still joinable at destruction
    // would end the program.
    ~Service() { Stop(); }

private:
    std::string m_binary, m_db;
    int m_workers;
    std::unique_ptr<ServerProcess> m_process;
    std::thread m_drain;
};

// Takes a copy, so sorting leaves the caller's list as it was. The index is p times the size,
// rounded down: of 10 values, p 0.5 takes index 5 and p 0.99 index 9, the largest. The clamp keeps
// p = 1 inside the list, and an empty list gives 0.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

/// One row per query result column 0 and 1, from the SQLite file.
std::vector<std::pair<std::string, int64_t>> Query(const std::string& db, const char* sql) {
    sqlite3* handle = nullptr;
    std::vector<std::pair<std::string, int64_t>> rows;
    // A file that can't be opened or a statement that can't be prepared yields no rows rather than
    // an error, so the checks in Run see missing data.
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // The text belongs to SQLite and lasts only until the next step, so it is copied into
            // the row. NULL becomes an empty string.
            rows.emplace_back(text ? text : "", sqlite3_column_int64(statement, 1));
        }
        sqlite3_finalize(statement);
    }
    // Closed after a failed open too, since SQLite usually hands out a handle even then.
    sqlite3_close(handle);
    return rows;
}

// Decodes a replay, changes one thing and encodes it again, so the result is still a well-formed
// file and only its content is untrue. `file` must hold at least one run.
std::string Forged(const std::string& file, bool raiseScore) {
    std::string why;
    auto runs = replay::Decode(std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()), why);
    replay::Replay run = runs->front();
    if (raiseScore) {
        // The events stay as they were, so the claimed score is one more than the recorded play
        // ended with.
        ++run.ending.score;
    } else {
        // Moves the first jump that has room before the next event, so that events keep their
        // order and don't land on the same frame. A jump at frame 40 followed by an event at 45
        // moves to 41; followed by one at 41, it is passed over. The last event is excluded
        // because the test reads the one after it.
        for (replay::Event& event : run.events)
            if (event.input == replay::Input::Jump && &event != &run.events.back() &&
                (&event)[1].frame > event.frame + 1) {
                ++event.frame;
                break;
            }
    }
    const std::vector<uint8_t> bytes = replay::Encode(run);
    return std::string(bytes.begin(), bytes.end());
}

int Run(const Options& options) {
    const std::string source = PELLO_SOURCE_DIR;
    const std::string pello = source + "/build/pello", server = source + "/build/leaderboard_server";
    std::printf("leaderboard_load: %d clients for %.0f s, %d replay workers on %u processors\n",
                options.clients, options.seconds, options.workers, std::thread::hardware_concurrency());

    const std::vector<std::string> replays =
        leaderboard_bench::BotReplays(pello, source + "/build/bench-replays", options.replays);
    std::printf("  %zu distinct bot runs to send\n", replays.size());
    // The clients index the list modulo its size, so it must not be empty.
    if (replays.empty()) return 1;

    // Declared before the service so that it is destroyed after it: the server has stopped by the
    // time its database folder goes.
    test_support::TempFolder folder;
    const std::string db = (folder / "board.db").string();
    Service service(server, db, options.workers);
    // Port 0 lets the system choose; the port found here is used again for the restart, so the
    // clients needn't learn a new one.
    const int port = service.Start(0);
    if (!port) return 1;

    // Each client is an install of its own.
    std::vector<std::string> authorizations;
    httplib::Client registrar("127.0.0.1", port);
    for (int i = 0; i < options.clients; ++i) {
        const auto reply = registrar.Post("/v1/players", "", "application/json");
        if (!reply || reply->status != 201) return 1;
        const json body = json::parse(reply->body);
        // Entry i belongs to client i. The list is complete before the threads start and only read
        // from then on, so they share it without a lock.
        authorizations.push_back(leaderboard::AuthorizationHeader({body["player"], body["secret"]}));
    }

    const auto start = Clock::now();
    // The cast is needed because the option is a fractional number of seconds, while the clock
    // counts whole ticks.
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    // Sized once, before any thread starts: each client writes only its own element, and the
    // references they hold stay valid without a lock.
    std::vector<Tally> tallies(size_t(options.clients));
    std::vector<std::thread> clients;
    clients.reserve(size_t(options.clients));
    for (int c = 0; c < options.clients; ++c)
        clients.emplace_back([&, c] {
            Tally& tally = tallies[size_t(c)];
            // Its own runs, one after another; once all are sent, it sends them again (duplicates).
            size_t next = size_t(c);
            while (Clock::now() < end) {
                const std::string& replay = replays[next % replays.size()];
                // A new connection for each submission, so the latency includes connecting and no
                // connection is carried over the restart.
                httplib::Client client("127.0.0.1", port);
                client.set_read_timeout(60, 0);
                const auto sent = Clock::now();
                const auto reply = client.Post("/v1/scores", {{"Authorization", authorizations[size_t(c)]}},
                                               replay, "application/octet-stream");
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
                // `next` is not advanced here, so the same run goes out again. The pause keeps
                // clients from spinning while the port refuses connections.
                if (!reply || reply->status == 503) {
                    ++tally.retried;  // the server is down or restarting: the same run again
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                tally.latencyMs.push_back(ms);
                // Parsed without exceptions, so a refusal whose body isn't JSON is still counted
                // as refused. The body is only looked into after a 200.
                const json body = json::parse(reply->body, nullptr, false);
                if (reply->status == 200 && body.value("outcome", "") == "duplicate") {
                    ++tally.duplicates;
                } else if (reply->status == 200) {
                    ++tally.played;
                    tally.playedMs.push_back(ms);
                } else {
                    ++tally.refused;
                }
                // Duplicates count as accepted as well: if the server stored a run but died before
                // answering, the retry may be told "duplicate", and that run must be in the
                // database too. The score comes from the replay sent, not from the server's
                // answer.
                if (reply->status == 200) {
                    std::string why;
                    const auto runs = replay::Decode(
                        std::span(reinterpret_cast<const uint8_t*>(replay.data()), replay.size()), why);
                    tally.accepted[leaderboard::Sha256Hex(replay)] = runs->front().ending.score;
                }
                // Stepping by the number of clients keeps their runs apart: with 200 clients and
                // 20,000 replays, client 3 sends 3, 203 and so on to 19803, then starts again at
                // 3.
                next += size_t(options.clients);
            }
        });

    // Half-way, the server dies without a word and comes back on the same port and database.
    std::this_thread::sleep_until(start + (end - start) / 2);
    service.Kill();
    const auto killed = Clock::now();
    // Start gives 0 when the server doesn't come up, so it is tried again for up to ten seconds.
    // If it never does, the port stays 0 and the forged runs below get no 422, which fails the
    // checks.
    int restarted = 0;
    while (!restarted && Clock::now() < killed + std::chrono::seconds(10)) restarted = service.Start(port);
    const double downMs = std::chrono::duration<double, std::milli>(Clock::now() - killed).count();
    // The tallies may only be read once every client has finished. A client waiting for an answer
    // at the end still gets it, so the elapsed time can exceed the seconds asked for.
    for (std::thread& client : clients) client.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    Tally all;
    std::map<std::string, std::pair<std::string, int64_t>> accepted;  // digest -> (player, score)
    for (int c = 0; c < options.clients; ++c) {
        const Tally& t = tallies[size_t(c)];
        all.latencyMs.insert(all.latencyMs.end(), t.latencyMs.begin(), t.latencyMs.end());
        all.playedMs.insert(all.playedMs.end(), t.playedMs.begin(), t.playedMs.end());
        all.played += t.played;
        all.duplicates += t.duplicates;
        all.refused += t.refused;
        all.retried += t.retried;
        const std::string player = leaderboard::ParseAuthorization(authorizations[size_t(c)])->player;
        for (const auto& [digest, score] : t.accepted) accepted[digest] = {player, score};
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const double answered = double(all.played + all.duplicates + all.refused);
    std::printf("  answered %.0f submissions in %.1f s: %.1f a second, %.1f a second per processor\n",
                answered, elapsed, answered / elapsed, answered / elapsed / cores);
    std::printf("  replayed and stored %d (%.1f a second, %.1f per processor), duplicates %d, refused %d\n",
                all.played, all.played / elapsed, all.played / elapsed / cores, all.duplicates, all.refused);
    std::printf(
        "  latency of every answer: p50 %.1f ms, p99 %.1f ms; of replayed runs: p50 %.1f ms, p99 %.1f ms\n",
        Percentile(all.latencyMs, 0.5), Percentile(all.latencyMs, 0.99), Percentile(all.playedMs, 0.5),
        Percentile(all.playedMs, 0.99));
    std::printf("  SIGKILL half-way: back after %.0f ms; %d submissions retried meanwhile\n", downMs,
                all.retried);

    // Every run answered for is in the database, once, and every best and count follows from them.
    const int port2 = restarted;
    httplib::Client checker("127.0.0.1", port2);
    const std::string forgedTap = Forged(replays.front(), false), forgedScore = Forged(replays.front(), true);
    int forgedRefused = 0;
    for (const auto& [what, forged] :
         {std::pair{"one tap moved", &forgedTap}, {"the score raised", &forgedScore}}) {
        const auto reply = checker.Post("/v1/scores", {{"Authorization", authorizations.front()}}, *forged,
                                        "application/octet-stream");
        // Only a 422 counts: a missing answer or another error doesn't show that the run was
        // checked and refused.
        if (reply && reply->status == 422) ++forgedRefused;
        std::printf("  forged, %s: %d %s\n", what, reply ? reply->status : 0,
                    reply ? reply->body.c_str() : "");
    }
    // Stopped before the database is read, so the queries below see a file the server no longer
    // writes to.
    service.Stop();
    std::map<std::string, int64_t> stored;
    for (const auto& [digest, score] : Query(db, "SELECT digest, score FROM replays")) stored[digest] = score;
    int lost = 0;
    // A run is lost if its digest is missing or its stored score differs. The count comes first
    // because operator[] would add the missing digest.
    for (const auto& [digest, entry] : accepted)
        lost += !stored.count(digest) || stored[digest] != entry.second;
    std::map<std::string, int64_t> best;
    // A player's entry starts at 0 and rises to the highest accepted score: 12, 30 and 25 give 30.
    for (const auto& [digest, entry] : accepted)
        best[entry.first] = std::max(best[entry.first], entry.second);
    int wrongBests = 0;
    // This goes through the players in the database, so one who has accepted runs but no best
    // there isn't noticed here; comparing the number of players on the board with `best` covers
    // that.
    for (const auto& [player, score] : Query(db, "SELECT id, best FROM players WHERE best IS NOT NULL"))
        wrongBests += best.count(player) == 0 || best[player] != score;
    // Query reads two columns, a text and a number, hence the constant in front of the sum.
    const auto counted = Query(db, "SELECT 'players', SUM(players) FROM score_counts");
    // -1 can't equal a number of players, so a query without a row fails the check.
    const int64_t onBoard = counted.empty() ? -1 : counted.front().second;
    std::printf("  accepted runs lost: %d of %zu; bests that differ from the runs answered for: %d\n", lost,
                accepted.size(), wrongBests);
    std::printf("  players counted on the board: %lld, players with a run answered for: %zu\n",
                (long long)onBoard, best.size());
    std::printf("  forged runs refused with 422: %d of 2 (one tap moved, the score raised)\n", forgedRefused);
    const bool ok = lost == 0 && wrongBests == 0 && onBoard == int64_t(best.size()) && forgedRefused == 2;
    std::printf("%s\n", ok ? "leaderboard_load: all checks hold" : "leaderboard_load: A CHECK FAILED");
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "leaderboard_load: %s\n", error.what());
        return 1;
    }
}
