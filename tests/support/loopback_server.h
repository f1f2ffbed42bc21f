#pragma once
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/net/web_client.h"

namespace test_support {

/// A real HTTP server on 127.0.0.1 at a free port, serving from its own thread. Routes go on `server`
/// before Start().
class LoopbackServer {
public:
    LoopbackServer() : m_server(std::make_unique<httplib::Server>()) {}
    /// An https server, with the certificate (its chain) and the key of these PEM files.
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
        : m_server(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())),
          m_scheme("https") {}
    ~LoopbackServer() {
        if (!m_thread.joinable()) return;
        m_server->stop();
        m_thread.join();
    }

    httplib::Server& server() { return *m_server; }

    /// Listens on `host`, an address of the loopback: IPv6's ("::1") where a test asks for it. False
    /// where that address cannot be had.
    bool Start(const std::string& host = "127.0.0.1") {
        m_host = host.find(':') == std::string::npos ? host : "[" + host + "]";
        m_port = m_server->bind_to_any_port(host);
        if (m_port <= 0) {
            if (host == "127.0.0.1") throw std::runtime_error("no loopback port to listen on");
            return false;
        }
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // stop() only reaches a server that runs, so wait for it before anyone may stop it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return true;
    }

    std::string Url(const std::string& path) const {
        return m_scheme + "://" + m_host + ":" + std::to_string(m_port) + path;
    }
    int port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme = "http";
    std::string m_host;
    std::thread m_thread;
    int m_port = 0;
};

/// Pumps the client until the request is done or a few seconds have gone by; true when it is done.
inline bool PumpUntilDone(engine::WebClient& client, const engine::WebRequest& request,
                          std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        client.Pump();
        std::this_thread::yield();
    }
    return request.isDone();
}

}  // namespace test_support
