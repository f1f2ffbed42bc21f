/*
 * Keeps players, their replays and their best scores in PostgreSQL through libpq. Each store
 * operation hands its work to WithConnection, which lends it a pooled Connection and repeats the
 * work once if that connection turns out broken. Statements go through Connection::Run, which
 * turns a failure into StoreError and returns rows as a Result. Work that writes several tables
 * runs inside a Transaction, so an exception or early return undoes it. The constructor makes or
 * checks the tables before any other operation can run.
 */
#include "server/leaderboard/postgres_store.h"

#include <libpq-fe.h>

#include <chrono>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/leaderboard/resource_pool.h"
#include "server/leaderboard/store_schema.h"

namespace leaderboard {

namespace {

constexpr size_t kMaxConnections = 16;
// Any number: the advisory lock that lets one process at a time make the tables.
constexpr const char* kSchemaLockKey = "7048522";

class Result {
public:
    explicit Result(PGresult* result) : m_result(result) {}
    ~Result() { PQclear(m_result); }
    // The moved-from object is left holding null, which PQclear ignores, so the result is not
    // freed twice.
    Result(Result&& other) noexcept : m_result(std::exchange(other.m_result, nullptr)) {}
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    bool ok() const {
        const ExecStatusType status = PQresultStatus(m_result);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    }
    int Rows() const { return PQntuples(m_result); }
    bool IsNull(int row, int column) const { return PQgetisnull(m_result, row, column); }
    std::string Text(int row, int column) const { return PQgetvalue(m_result, row, column); }
    // SQL NULL comes back as an empty string, on which std::stoll throws, so ask IsNull first
    // where a column may be NULL.
    int64_t Int(int row, int column) const { return std::stoll(Text(row, column)); }
    /// Rows an INSERT, UPDATE or DELETE touched.
    int Affected() const { return std::atoi(PQcmdTuples(m_result)); }

private:
    PGresult* m_result;
};

class Connection {
public:
    explicit Connection(const std::string& address) : m_connection(PQconnectdb(address.c_str())) {
        if (PQstatus(m_connection) != CONNECTION_OK) {
            // The message belongs to the connection object, so it is copied before PQfinish. The
            // destructor does not run when a constructor throws, so the object is freed here.
            const std::string why = PQerrorMessage(m_connection);
            PQfinish(m_connection);
            throw StoreError("cannot connect to PostgreSQL: " + why);
        }
    }
    ~Connection() { PQfinish(m_connection); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Runs one statement; the parameters go apart from its text, as $1, $2, ...
    Result Run(const char* sql, const std::vector<std::string>& parameters = {}) {
        // These pointers borrow from the parameters, which outlive the call below. Each value is
        // sent as a C string, so it may hold no NUL byte.
        std::vector<const char*> values;
        values.reserve(parameters.size());
        for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
        // No parameter types are given, so the server infers them from the statement; the CASTs in
        // the statements below settle the numbers. The final 0 asks for results as text.
        Result result(
            PQexecParams(m_connection, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
        if (!result.ok()) throw StoreError(PQerrorMessage(m_connection));
        return result;
    }
    bool broken() const { return PQstatus(m_connection) != CONNECTION_OK; }

private:
    PGconn* m_connection;
};

/// Rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection) : m_connection(connection) { m_connection.Run("BEGIN"); }
    // An exception escaping a destructor would end the program, so a failed ROLLBACK is swallowed.
    ~Transaction() {
        if (m_committed) return;
        try {
            m_connection.Run("ROLLBACK");
        } catch (const StoreError&) {
            // A broken connection has lost the transaction anyway.
        }
    }
    void Commit() {
        m_connection.Run("COMMIT");
        m_committed = true;
    }

private:
    Connection& m_connection;
    bool m_committed = false;
};

std::string NowMs() {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count());
}

class PostgresStore final : public ScoreStore {
public:
    // The factory captures its own copy of the address, because the pool uses it after this
    // constructor's argument may be gone.
    explicit PostgresStore(const std::string& address)
        : m_pool([address] { return std::make_unique<Connection>(address); }, kMaxConnections) {
        WithConnection([](Connection& connection) {
            Transaction transaction(connection);
            // Held until the transaction ends, so a second process starting at the same time waits
            // here and then finds the tables and the version row already made.
            connection.Run("SELECT pg_advisory_xact_lock(CAST($1 AS BIGINT))", {kSchemaLockKey});
            for (const char* statement : kPostgresSchema) connection.Run(statement);
            // A new database has no version row and gets the current one. A differing version
            // throws, and the rollback also takes back what the schema statements did, since
            // PostgreSQL's table definitions are transactional.
            const Result version = connection.Run("SELECT version FROM schema_version");
            if (version.Rows() == 0)
                connection.Run("INSERT INTO schema_version (version) VALUES (CAST($1 AS BIGINT))",
                               {std::to_string(kSchemaVersion)});
            else if (version.Int(0, 0) != kSchemaVersion)
                throw StoreError("the database holds schema version " + version.Text(0, 0) +
                                 "; this server reads version " + std::to_string(kSchemaVersion));
            transaction.Commit();
            return 0;
        });
    }

    bool AddPlayer(const std::string& player, const StoredSecret& secret) override {
        // An id already taken inserts nothing, so Affected is 0, the answer is false and the
        // existing salt and hash stay.
        return WithConnection([&](Connection& connection) {
            return connection
                       .Run(
                           "INSERT INTO players (id, salt, secret_hash, created_at) "
                           "VALUES ($1, $2, $3, CAST($4 AS BIGINT)) ON CONFLICT (id) DO NOTHING",
                           {player, secret.salt, secret.hash, NowMs()})
                       .Affected() == 1;
        });
    }

    std::optional<StoredSecret> FindSecret(const std::string& player) override {
        return WithConnection([&](Connection& connection) -> std::optional<StoredSecret> {
            const Result row =
                connection.Run("SELECT salt, secret_hash FROM players WHERE id = $1", {player});
            if (row.Rows() == 0) return std::nullopt;
            return StoredSecret{row.Text(0, 0), row.Text(0, 1)};
        });
    }

    std::optional<std::string> ReplayOwner(const std::string& replayDigest) override {
        return WithConnection([&](Connection& connection) { return OwnerOf(connection, replayDigest); });
    }

    SubmitOutcome Submit(const Submission& submission) override {
        // Safe to repeat after a lost connection: a replay that did reach the database is a duplicate.
        return WithConnection([&](Connection& connection) {
            Transaction transaction(connection);
            const std::string now = NowMs();
            const std::string score = std::to_string(submission.score);
            // The player's row first (the replay's reference to it would lock it for sharing), then the count
            // rows in rising order of score: no two writers wait on each other in a circle.
            const Result best =
                connection.Run("SELECT best FROM players WHERE id = $1 FOR UPDATE", {submission.player});
            if (best.Rows() == 0) throw StoreError("no player " + submission.player);
            const Result record = connection.Run(
                "INSERT INTO replays (digest, player, score, received_at) "
                "VALUES ($1, $2, CAST($3 AS BIGINT), CAST($4 AS BIGINT)) ON CONFLICT (digest) DO NOTHING",
                {submission.replayDigest, submission.player, score, now});
            // The digest is already recorded. Nothing has been written by this point, so returning
            // without a commit only releases the player's row lock.
            if (record.Affected() == 0)
                return OwnerOf(connection, submission.replayDigest) == submission.player
                           ? SubmitOutcome::Duplicate
                           : SubmitOutcome::OtherOwner;
            const bool hasBest = !best.IsNull(0, 0);
            // An equal score does not raise the best: with a best of 200, a new replay of 200 or
            // 150 is Kept. The commit still matters, since it keeps the replay's row and so its
            // owner.
            if (hasBest && best.Int(0, 0) >= submission.score) {
                transaction.Commit();
                return SubmitOutcome::Kept;
            }
            connection.Run(
                "UPDATE players SET best = CAST($1 AS BIGINT), best_at = CAST($2 AS BIGINT) WHERE id = $3",
                {score, now, submission.player});
            // A score_counts row holds how many players have that score as their best, so a raise
            // moves the player between rows. Going from 120 to 200 takes one off row 120 and adds
            // one to row 200; a first score only adds. The check above ensures the old best is the
            // lower, which gives the rising lock order.
            if (hasBest)
                connection.Run(
                    "UPDATE score_counts SET players = players - 1 WHERE score = CAST($1 AS BIGINT)",
                    {best.Text(0, 0)});
            connection.Run(
                "INSERT INTO score_counts (score, players) VALUES (CAST($1 AS BIGINT), 1) "
                "ON CONFLICT (score) DO UPDATE SET players = score_counts.players + 1",
                {score});
            transaction.Commit();
            return SubmitOutcome::Raised;
        });
    }

    Standing StandingOf(const std::string& player) override {
        return WithConnection([&](Connection& connection) {
            const Result row = connection.Run(kStandingQuery, {player});
            Standing standing;
            standing.players = row.Int(0, 0);
            standing.top = row.Int(0, 1);
            // Without a best, only the player count and top score are filled in. Column 3 counts
            // from zero, so 0 becomes rank 1 and 4 becomes rank 5.
            if (!row.IsNull(0, 2)) {
                standing.best = row.Int(0, 2);
                standing.rank = row.Int(0, 3) + 1;
            }
            return standing;
        });
    }

    std::vector<BoardEntry> Top(int count) override {
        return WithConnection([&](Connection& connection) {
            const Result rows = connection.Run(kTopQuery, {std::to_string(count)});
            std::vector<BoardEntry> entries;
            entries.reserve(size_t(rows.Rows()));
            for (int i = 0; i < rows.Rows(); ++i) entries.push_back({0, rows.Int(i, 1), rows.Text(i, 0)});
            NumberRanks(entries);
            return entries;
        });
    }

private:
    static std::optional<std::string> OwnerOf(Connection& connection, const std::string& digest) {
        const Result row = connection.Run("SELECT player FROM replays WHERE digest = $1", {digest});
        if (row.Rows() == 0) return std::nullopt;
        return row.Text(0, 0);
    }

    /// Runs `work` on a pooled connection. A connection found broken (the database restarted, the network
    /// dropped it) is closed, and the work is tried once more on a new one.
    template <class Work>
    std::invoke_result_t<Work&, Connection&> WithConnection(Work work) {
        for (int attempt = 0;; ++attempt) {
            auto connection = m_pool.Take();
            try {
                return work(*connection);
            } catch (const StoreError&) {
                // With the connection intact, the error lies in the statement or the data, such as
                // an unknown player, and repeating would not help.
                if (!connection->broken()) throw;
                connection.Discard();
                // A first break loops round for attempt 1; a second is passed to the caller. Take
                // stands outside the try, so an error it throws is not retried.
                if (attempt > 0) throw;
            }
        }
    }

    ResourcePool<Connection> m_pool;
};

}  // namespace

std::unique_ptr<ScoreStore> OpenPostgresStore(const std::string& address) {
    return std::make_unique<PostgresStore>(address);
}

}  // namespace leaderboard
