// One suite for both stores: what holds for the SQLite file holds for a PostgreSQL database.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include "server/leaderboard/postgres_store.h"
#include "server/leaderboard/sqlite_store.h"
#include "support/postgres_server.h"
#include "support/temp_folder.h"

namespace leaderboard {
namespace {

/// An SQLite file in a temporary folder.
class SqliteBoard {
public:
    static constexpr const char* kName = "SQLite";
    std::unique_ptr<ScoreStore> Open() { return OpenSqliteStore(m_file); }
    // Runs SQL over a connection of its own, past the store, so a test can change what the store
    // will find when it opens.
    void Execute(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // SQLite is linked into the test, so there is nothing that could be missing.
    std::string Unavailable() const { return {}; }

private:
    test_support::TempFolder m_folder;
    std::filesystem::path m_file = m_folder / "board.db";
};

/// A fresh database on one PostgreSQL server that the tests of this process share.
class PostgresBoard {
public:
    static constexpr const char* kName = "PostgreSQL";
    // Without a server the address stays empty. That is harmless because SetUp asks Unavailable
    // before it opens anything.
    PostgresBoard() {
        if (!Server()) return;
        // The counter gives each board a database of its own, board1, board2 and so on, so tests
        // sharing the server never see each other's players.
        static std::atomic<int> databases{0};
        const std::string name = "board" + std::to_string(++databases);
        // The new database cannot be connected to before it exists, so the command is sent through
        // the standard "postgres" one.
        Run(Server()->Address("postgres"), ("CREATE DATABASE " + name).c_str());
        m_address = Server()->Address(name);
    }
    std::unique_ptr<ScoreStore> Open() { return OpenPostgresStore(m_address); }
    void Execute(const char* sql) { Run(m_address, sql); }
    /// Why these tests cannot run here, or empty.
    std::string Unavailable() const {
        return Server() ? std::string()
                        : "PostgreSQL's server programs are not installed (/usr/lib/postgresql/*/bin; "
                          "Debian's postgresql package): the PostgreSQL store is not tested";
    }

private:
    // Both statics are set on the first call and kept until the process ends, so the server starts
    // at most once. The result is null when its programs were not found.
    static test_support::PostgresServer* Server() {
        static const auto binaries = test_support::PostgresServer::BinaryFolder();
        static auto server = binaries ? std::make_unique<test_support::PostgresServer>(*binaries) : nullptr;
        return server.get();
    }
    // Meant for statements that return no rows; a SELECT would fail the status check. A failed
    // connection shows up there too, since libpq then reports an error status, and both handles
    // are released either way.
    static void Run(const std::string& address, const char* sql) {
        PGconn* connection = PQconnectdb(address.c_str());
        PGresult* result = PQexec(connection, sql);
        EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(connection);
        PQclear(result);
        PQfinish(connection);
    }

    std::string m_address;
};

// Each test body is compiled once for each board type. A board has to offer Open, Execute,
// Unavailable and kName, and the tests reach the store only through the ScoreStore interface.
template <class Board>
class ScoreStoreTest : public testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running, so no test meets a null store.
    void SetUp() override {
        if (const std::string why = m_board.Unavailable(); !why.empty()) GTEST_SKIP() << why;
        m_store = m_board.Open();
    }

    /// Adds the player, with a secret of no interest here.
    void Add(const std::string& player) { ASSERT_TRUE(m_store->AddPlayer(player, HashSecret("s"))); }
    // The replay is any text, since the store sees only its hash: equal texts are the same replay,
    // different ones are different replays.
    SubmitOutcome Send(const std::string& player, int64_t score, const std::string& replay) {
        return m_store->Submit({player, score, Sha256Hex(replay)});
    }

    // Declared before the store so that it is destroyed after it: the store closes its file before
    // the folder goes.
    Board m_board;
    std::unique_ptr<ScoreStore> m_store;
};

struct BoardNames {
    template <class Board>
    static std::string GetName(int) {
        return Board::kName;
    }
};
using Boards = testing::Types<SqliteBoard, PostgresBoard>;
TYPED_TEST_SUITE(ScoreStoreTest, Boards, BoardNames);

TYPED_TEST(ScoreStoreTest, KeepsEachPlayerOnceWithTheirHashedSecret) {
    const StoredSecret secret = HashSecret("the secret");
    EXPECT_TRUE(this->m_store->AddPlayer("a", secret));
    EXPECT_FALSE(this->m_store->AddPlayer("a", HashSecret("another")));
    EXPECT_EQ(this->m_store->FindSecret("a"), secret);
    EXPECT_EQ(this->m_store->FindSecret("b"), std::nullopt);
    // Registered without a score: not on the board yet.
    EXPECT_EQ(this->m_store->StandingOf("a"), (Standing{0, 0, std::nullopt, std::nullopt}));
}

TYPED_TEST(ScoreStoreTest, RanksCountThePlayersWithAHigherBest) {
    for (const auto& [player, score] :
         std::map<std::string, int64_t>{{"a", 10}, {"b", 20}, {"c", 20}, {"d", 5}}) {
        this->Add(player);
        EXPECT_EQ(this->Send(player, score, player), SubmitOutcome::Raised);
    }
    struct Case {
        std::string player;
        Standing standing;
    };
    // Ranks are one more than the number of higher bests: b and c share 1 with 20, a has two above
    // its 10 and is 3, d has three above and is 4. An unknown player still gets the totals.
    for (const Case& c : {Case{"b", {4, 20, 20, 1}}, Case{"c", {4, 20, 20, 1}}, Case{"a", {4, 20, 10, 3}},
                          Case{"d", {4, 20, 5, 4}}, Case{"nobody", {4, 20, std::nullopt, std::nullopt}}}) {
        SCOPED_TRACE(c.player);
        EXPECT_EQ(this->m_store->StandingOf(c.player), c.standing);
    }
}

TYPED_TEST(ScoreStoreTest, ABestOnlyMovesUpAndCountsThePlayerOnce) {
    this->Add("a");
    this->Add("b");
    EXPECT_EQ(this->Send("b", 12, "b12"), SubmitOutcome::Raised);
    struct Step {
        int64_t score;
        SubmitOutcome outcome;
        Standing a;
        int64_t rankOfB;
    };
    // Numbering the replays makes each one new. Otherwise the second 10 would come back as
    // Duplicate instead of Kept.
    int sent = 0;
    // With b at 12, a enters second with 10, stays there through 5 and another 10, then passes b
    // with 15 and pushes it to rank 2. The player count stays at 2 throughout.
    for (const Step& step :
         {Step{10, SubmitOutcome::Raised, {2, 12, 10, 2}, 1}, Step{5, SubmitOutcome::Kept, {2, 12, 10, 2}, 1},
          Step{10, SubmitOutcome::Kept, {2, 12, 10, 2}, 1},
          Step{15, SubmitOutcome::Raised, {2, 15, 15, 1}, 2}}) {
        SCOPED_TRACE(step.score);
        EXPECT_EQ(this->Send("a", step.score, "a" + std::to_string(++sent)), step.outcome);
        EXPECT_EQ(this->m_store->StandingOf("a"), step.a);
        EXPECT_EQ(this->m_store->StandingOf("b").rank, step.rankOfB);
    }
}

TYPED_TEST(ScoreStoreTest, AReplayCountsOnceForThePlayerWhoSentItFirst) {
    this->Add("a");
    this->Add("b");
    EXPECT_EQ(this->Send("a", 10, "run"), SubmitOutcome::Raised);
    EXPECT_EQ(this->Send("a", 10, "run"), SubmitOutcome::Duplicate);
    EXPECT_EQ(this->Send("b", 10, "run"), SubmitOutcome::OtherOwner);
    EXPECT_EQ(this->m_store->ReplayOwner(Sha256Hex("run")), "a");
    EXPECT_EQ(this->m_store->ReplayOwner(Sha256Hex("another run")), std::nullopt);
    // The refused submission must leave no trace: only a is counted, and b has neither best nor
    // rank.
    EXPECT_EQ(this->m_store->StandingOf("b"), (Standing{1, 10, std::nullopt, std::nullopt}));
}

TYPED_TEST(ScoreStoreTest, TopListsTheBestFirstWithSharedRanks) {
    for (const auto& [player, score] : {std::pair{"early", 20}, {"low", 3}, {"late", 20}, {"high", 30}}) {
        this->Add(player);
        this->Send(player, score, player);
        // Bests reached in the same millisecond would order by id alone.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The limit cuts off "low". The two scores of 20 share rank 2, and the one reached earlier is
    // listed first.
    EXPECT_EQ(this->m_store->Top(3),
              (std::vector<BoardEntry>{{1, 30, "high"}, {2, 20, "early"}, {2, 20, "late"}}));
    EXPECT_EQ(this->m_store->Top(10).size(), 4u);
}

// A player's final best is the maximum of what was sent for them, whatever order the threads ran
// in. Each thread notes its own maxima, and merging them gives the standings the store must
// report.
TYPED_TEST(ScoreStoreTest, ConcurrentSubmissionsKeepTheCountsTrue) {
    constexpr int kPlayers = 12, kThreads = 6, kSubmissions = 40;
    for (int p = 0; p < kPlayers; ++p) this->Add("p" + std::to_string(p));
    // One map for each thread, all created beforehand, so the threads can write without a lock.
    std::vector<std::map<std::string, int64_t>> bests(kThreads);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Seeding with the thread's number makes each run send the same players and scores;
            // only the interleaving varies.
            std::mt19937 random{uint32_t(t)};
            for (int i = 0; i < kSubmissions; ++i) {
                const std::string player = "p" + std::to_string(random() % kPlayers);
                const int64_t score = int64_t(random() % 50);
                // Thread and step number together, such as "2/7", make each replay unique, so none
                // is turned away as a duplicate.
                this->m_store->Submit(
                    {player, score, Sha256Hex(std::to_string(t) + "/" + std::to_string(i))});
                // A missing entry starts at 0, which suits scores that are never negative. Even a
                // score of 0 creates the entry, so the player is counted.
                bests[size_t(t)][player] = std::max(bests[size_t(t)][player], score);
            }
        });
    for (std::thread& thread : threads) thread.join();
    std::map<std::string, int64_t> best;
    for (const auto& perThread : bests)
        for (const auto& [player, score] : perThread) best[player] = std::max(best[player], score);
    int64_t top = 0;
    for (const auto& [player, score] : best) top = std::max(top, score);
    for (const auto& [player, score] : best) {
        SCOPED_TRACE(player);
        int64_t above = 0;
        for (const auto& [other, otherScore] : best) above += otherScore > score;
        // Only players who submitted something are on the board, so the count is the size of the
        // merged map, not kPlayers. Bests of 49, 49 and 30 would rank 1, 1 and 3.
        EXPECT_EQ(this->m_store->StandingOf(player), (Standing{int64_t(best.size()), top, score, above + 1}));
    }
}

TYPED_TEST(ScoreStoreTest, AReopenedStoreKeepsWhatWasAccepted) {
    this->Add("a");
    this->Send("a", 42, "run");
    // The first store is closed before the second opens, so the answers below come from the
    // database and not from memory.
    this->m_store.reset();
    auto reopened = this->m_board.Open();
    EXPECT_EQ(reopened->StandingOf("a"), (Standing{1, 42, 42, 1}));
    // The replay's hash has to survive as well, or the same run could be sent again after a
    // restart.
    EXPECT_EQ(reopened->Submit({"a", 42, Sha256Hex("run")}), SubmitOutcome::Duplicate);
}

TYPED_TEST(ScoreStoreTest, ADatabaseOfAnotherLayoutIsRefused) {
    // The store is closed before its version is changed from outside, so the next Open is what
    // meets version 99 and has to throw.
    this->m_store.reset();
    this->m_board.Execute("UPDATE schema_version SET version = 99");
    EXPECT_THROW(this->m_board.Open(), StoreError);
}

}  // namespace
}  // namespace leaderboard
