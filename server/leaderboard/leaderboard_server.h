#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/leaderboard/leaderboard_api.h"

namespace httplib {
class Server;
}

namespace leaderboard {

struct ServerOptions {
    /// The address to listen on; loopback unless told otherwise (a public server belongs behind TLS).
    std::string bindAddress = "127.0.0.1";
    /// Threads answering requests; a request waiting for the replayer or the database holds one.
    int threads = 32;
    /// Behind a proxy of ours, the client's address is the last one its X-Forwarded-For names; otherwise
    /// that header is the client's own word and is ignored.
    bool trustProxy = false;
    /// The one web origin ("https://play.example") whose pages may call the service from a browser (CORS);
    /// none when empty, and a browser then keeps other origins' pages from reading its answers.
    std::string allowOrigin{};
};

/// The leaderboard's HTTP front: JSON over HTTP, one log line per request.
///
///   POST /v1/players      register (no body, or {})
///   POST /v1/scores       submit a replay (application/octet-stream, Authorization: Basic)
///   GET  /v1/leaderboard  the board (?limit=N), the asker's standing with Authorization
///
/// Anything else is 404, or 405 for a known path with another method; bodies larger than a replay may be
/// are refused with 413 before they are read. With an allowed origin, every answer names it and a
/// browser's preflight (OPTIONS) of an API path is answered with 204.
class LeaderboardServer {
public:
    /// Receives one line per request answered ("POST /v1/scores 200 127.0.0.1"), one call at a time,
    /// from the server's threads.
    using RequestLog = std::function<void(const std::string& line)>;

    LeaderboardServer(LeaderboardApi& api, const ApiLimits& limits, ServerOptions options, RequestLog log);
    ~LeaderboardServer();
    LeaderboardServer(const LeaderboardServer&) = delete;
    LeaderboardServer& operator=(const LeaderboardServer&) = delete;

    /// Binds the address on `port`, or on a free port for 0; the port bound, or nullopt when it cannot be.
    std::optional<int> Bind(int port);
    /// "http://ADDRESS:PORT/", valid after Bind.
    const std::string& BaseAddress() const { return m_baseAddress; }

    /// Starts answering on a thread of its own. Call once, after a successful Bind.
    void Start();
    /// Stops answering and waits for the server's threads; safe to call more than once.
    void Stop();

private:
    void Route();

    LeaderboardApi& m_api;
    ServerOptions m_options;
    RequestLog m_log;
    std::mutex m_logMutex;
    std::unique_ptr<httplib::Server> m_server;
    int m_listeningSocket = -1;
    std::string m_baseAddress;
    std::thread m_thread;
    std::atomic<bool> m_listenEnded = false;
};

}  // namespace leaderboard
