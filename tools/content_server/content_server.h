#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace content_server {

/// Serves a content folder over HTTP on the loopback interface, read-only: GET and HEAD of the files in
/// it (feeds with the base placeholder filled in), 405 for every other method.
class ContentServer {
public:
    /// Receives one line per request answered ("GET /cdn/html5-common/ourgames.json 200"), one call at
    /// a time, from the server's worker threads.
    using RequestLog = std::function<void(const std::string& line)>;

    /// `root` must be an existing folder.
    ContentServer(const std::filesystem::path& root, RequestLog log);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    /// Binds 127.0.0.1 on `port`, or on a free port for 0; the port bound, or nullopt when it is taken.
    std::optional<int> Bind(int port);
    /// The content base address on the bound port; valid after Bind.
    const std::string& BaseAddress() const { return m_baseAddress; }
    /// Fills the feeds with `address` instead of BaseAddress: where the clients reach the content, as
    /// through a proxy that serves it on another origin. Call before Start.
    void SetFeedBase(std::string address) { m_feedBase = std::move(address); }

    /// Starts answering requests on a thread of its own. Call once, after a successful Bind.
    void Start();
    /// Stops answering and waits for the server's threads; safe to call more than once.
    void Stop();

private:
    std::filesystem::path m_root;
    RequestLog m_log;
    std::mutex m_logMutex;
    std::unique_ptr<httplib::Server> m_server;
    std::string m_baseAddress;
    std::string m_feedBase;  // empty: m_baseAddress
    std::thread m_thread;
    std::atomic<bool> m_listenEnded = false;
};

}  // namespace content_server
