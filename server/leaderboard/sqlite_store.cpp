/*
 * Keeps the board in one SQLite file, reached through a pool of connections that each serve one
 * thread at a time. A store method leases a connection, prepares its statements on it, and copies
 * the rows out before returning. Submit and the schema setup also open a write transaction. The
 * order of the locals matters: lease, then transaction, then statements, so that on leaving, the
 * statements are finalized first, an uncommitted transaction is rolled back next, and the
 * connection goes back to the pool last. SQLite's errors surface as StoreError.
 */
#include "server/leaderboard/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <string_view>

#include "server/leaderboard/resource_pool.h"
#include "server/leaderboard/store_schema.h"

namespace leaderboard {

namespace {

// Long enough for a burst of writers to drain, short enough that a stuck one fails the request.
constexpr int kBusyTimeoutMs = 10'000;
// When all 32 are leased, the next thread waits in the pool's Take until one is handed back.
constexpr size_t kMaxConnections = 32;

// Owns one database handle. It is opened with NOMUTEX, so SQLite does not serialize calls on it:
// two threads must not use it at once, which leasing from the pool ensures.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle, which carries the message and must be
            // closed. It is null only when SQLite could not allocate it, and closing null does
            // nothing.
            const std::string why = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            throw StoreError("cannot open " + file.string() + ": " + why);
        }
        // Set before the first statement, since switching the journal mode may itself have to wait
        // for another connection's lock.
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        Exec("PRAGMA journal_mode = WAL");
        // Unlike WAL mode, which the file remembers, this setting and foreign_keys belong to the
        // connection, so each new one must set them again.
        Exec("PRAGMA synchronous = FULL");
        Exec("PRAGMA foreign_keys = ON");
    }
    ~Connection() { sqlite3_close(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            // Copied before the free below, as the message is SQLite's own allocation.
            const std::string why = message ? message : sqlite3_errmsg(m_db);
            sqlite3_free(message);
            throw StoreError(why);
        }
    }
    sqlite3* db() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

/// One prepared statement, its parameters bound in order from 1.
class Statement {
public:
    Statement(Connection& connection, std::string_view sql) : m_db(connection.db()) {
        if (sqlite3_prepare_v2(m_db, sql.data(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text now, so the caller's string need not outlive
        // the call. The counter rises first because parameters count from 1, while the columns
        // read below count from 0.
        Check(sqlite3_bind_text(m_statement, ++m_bound, text.data(), int(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int64_t value) {
        Check(sqlite3_bind_int64(m_statement, ++m_bound, value));
        return *this;
    }
    /// True while a row is there to read.
    bool Step() {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Fail();
        return false;
    }
    bool IsNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }
    int64_t Int(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string Text(int column) const {
        // The text is fetched before its length: sqlite3_column_bytes then gives the size of that
        // same UTF-8 form. A null column reads as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? std::string(text, size_t(sqlite3_column_bytes(m_statement, column))) : std::string();
    }
    // Counts the rows of the connection's latest finished INSERT, UPDATE or DELETE, so read it
    // right after Step, before another write runs. An insert skipped by DO NOTHING counts 0.
    int Changes() const { return sqlite3_changes(m_db); }

private:
    void Check(int result) {
        if (result != SQLITE_OK) Fail();
    }
    [[noreturn]] void Fail() { throw StoreError(sqlite3_errmsg(m_db)); }

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    int m_bound = 0;
};

/// A write transaction, taken at once (no reader that later wants to write can deadlock on it), rolled
/// back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(Connection& connection) : m_connection(connection) {
        m_connection.Exec("BEGIN IMMEDIATE");
    }
    ~WriteTransaction() {
        // Calls SQLite directly because Exec throws, and a throw from a destructor would end the
        // process. The result is ignored: SQLite may have rolled back by itself after an error.
        if (!m_committed) sqlite3_exec(m_connection.db(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        m_connection.Exec("COMMIT");
        // Set only once COMMIT has succeeded; if it throws, the destructor still rolls back.
        m_committed = true;
    }

private:
    Connection& m_connection;
    bool m_committed = false;
};

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class SqliteStore final : public ScoreStore {
public:
    // The lambda keeps its own copy of the path, since the pool opens further connections long
    // after this constructor has returned.
    explicit SqliteStore(const std::filesystem::path& file)
        : m_pool([file] { return std::make_unique<Connection>(file); }, kMaxConnections) {
        auto connection = m_pool.Take();
        // Making the tables and checking the version share one write transaction, so two processes
        // starting on a new file cannot both insert a version row.
        WriteTransaction transaction(*connection);
        for (const char* statement : kSqliteSchema) connection->Exec(statement);
        CheckSchemaVersion(*connection);
        transaction.Commit();
    }

    bool AddPlayer(const std::string& player, const StoredSecret& secret) override {
        auto connection = m_pool.Take();
        Statement insert(*connection,
                         "INSERT INTO players (id, salt, secret_hash, created_at) VALUES (?, ?, ?, ?) "
                         "ON CONFLICT (id) DO NOTHING");
        insert.Bind(player).Bind(secret.salt).Bind(secret.hash).Bind(NowMs()).Step();
        return insert.Changes() == 1;
    }

    std::optional<StoredSecret> FindSecret(const std::string& player) override {
        auto connection = m_pool.Take();
        Statement select(*connection, "SELECT salt, secret_hash FROM players WHERE id = ?");
        if (!select.Bind(player).Step()) return std::nullopt;
        return StoredSecret{select.Text(0), select.Text(1)};
    }

    std::optional<std::string> ReplayOwner(const std::string& replayDigest) override {
        auto connection = m_pool.Take();
        return OwnerOf(*connection, replayDigest);
    }

    SubmitOutcome Submit(const Submission& submission) override {
        auto connection = m_pool.Take();
        WriteTransaction transaction(*connection);
        const int64_t now = NowMs();
        Statement best(*connection, "SELECT best FROM players WHERE id = ?");
        if (!best.Bind(submission.player).Step()) throw StoreError("no player " + submission.player);
        // A null best reads as 0 through Int, so this flag is what tells a player without a score
        // from one whose best is 0.
        const bool hasBest = !best.IsNull(0);
        const int64_t old = best.Int(0);
        Statement record(*connection,
                         "INSERT INTO replays (digest, player, score, received_at) VALUES (?, ?, ?, ?) "
                         "ON CONFLICT (digest) DO NOTHING");
        record.Bind(submission.replayDigest).Bind(submission.player).Bind(submission.score).Bind(now).Step();
        // No row went in, so the digest was already there and its owner decides the answer.
        // Returning without a commit rolls back a transaction that changed nothing.
        if (record.Changes() == 0)
            return OwnerOf(*connection, submission.replayDigest) == submission.player
                       ? SubmitOutcome::Duplicate
                       : SubmitOutcome::OtherOwner;
        // An equal score keeps the old best_at, so the player's place among ties stays. The commit
        // is still needed, to keep the replay's digest.
        if (hasBest && old >= submission.score) {
            transaction.Commit();
            return SubmitOutcome::Kept;
        }
        Statement raise(*connection, "UPDATE players SET best = ?, best_at = ? WHERE id = ?");
        raise.Bind(submission.score).Bind(now).Bind(submission.player).Step();
        // Lower score first: every writer takes the count rows in rising order.
        if (hasBest) {
            Statement leave(*connection, "UPDATE score_counts SET players = players - 1 WHERE score = ?");
            leave.Bind(old).Step();
        }
        // Going from 500 to 700 takes one player off the count for 500 and adds one to 700,
        // leaving the total as it was. A first score only adds, so the total grows by one.
        Statement join(*connection,
                       "INSERT INTO score_counts (score, players) VALUES (?, 1) "
                       "ON CONFLICT (score) DO UPDATE SET players = players + 1");
        join.Bind(submission.score).Step();
        transaction.Commit();
        return SubmitOutcome::Raised;
    }

    Standing StandingOf(const std::string& player) override {
        auto connection = m_pool.Take();
        Statement select(*connection, kStandingQuery);
        // The query yields its one row even for an unknown player, whose best is then null.
        select.Bind(player).Step();
        Standing standing;
        standing.players = select.Int(0);
        standing.top = select.Int(1);
        if (!select.IsNull(2)) {
            standing.best = select.Int(2);
            // With bests of 900, 700 and 700, one player is above 700, so both holders of 700 get
            // rank 2.
            standing.rank = select.Int(3) + 1;
        }
        return standing;
    }

    std::vector<BoardEntry> Top(int count) override {
        auto connection = m_pool.Take();
        Statement select(*connection, kTopQuery);
        select.Bind(int64_t(count));
        std::vector<BoardEntry> entries;
        while (select.Step()) entries.push_back({0, select.Int(1), select.Text(0)});
        // Replaces the 0 put in above: scores 900, 700, 700, 500 become ranks 1, 2, 2, 4. This
        // relies on the list starting at the top of the board.
        NumberRanks(entries);
        return entries;
    }

private:
    static std::optional<std::string> OwnerOf(Connection& connection, const std::string& digest) {
        Statement select(connection, "SELECT player FROM replays WHERE digest = ?");
        if (!select.Bind(digest).Step()) return std::nullopt;
        return select.Text(0);
    }

    static void CheckSchemaVersion(Connection& connection) {
        Statement select(connection, "SELECT version FROM schema_version");
        // An empty table means the schema was just made, so it is stamped with this version; a
        // different version stops the store from opening.
        if (!select.Step()) {
            Statement insert(connection, "INSERT INTO schema_version (version) VALUES (?)");
            insert.Bind(kSchemaVersion).Step();
        } else if (select.Int(0) != kSchemaVersion) {
            throw StoreError("the database holds schema version " + std::to_string(select.Int(0)) +
                             "; this server reads version " + std::to_string(kSchemaVersion));
        }
    }

    ResourcePool<Connection> m_pool;
};

}  // namespace

std::unique_ptr<ScoreStore> OpenSqliteStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteStore>(file);
}

}  // namespace leaderboard
