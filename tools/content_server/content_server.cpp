#include "tools/content_server/content_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include "tools/content_server/base_placeholder.h"
#include "tools/content_server/content_reply.h"

namespace content_server {

namespace {

constexpr const char* kLoopback = "127.0.0.1";

}  // namespace

ContentServer::ContentServer(const std::filesystem::path& root, RequestLog log)
    : m_root(std::filesystem::canonical(root)),
      m_log(std::move(log)),
      m_server(std::make_unique<httplib::Server>()) {
    // httplib's default SO_REUSEPORT would let a second server share a port that is in use; address reuse
    // alone still allows a restart on the port of one that has just ended.
    m_server->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    m_server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "HEAD")
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 405;
        response.set_header("Allow", "GET, HEAD");
        return httplib::Server::HandlerResponse::Handled;
    });
    // httplib answers HEAD through the GET handler and leaves the body out.
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        ContentReply reply = ReplyFor(m_root, request.path, m_feedBase.empty() ? m_baseAddress : m_feedBase);
        response.status = reply.status;
        if (reply.status == 200) response.set_content(reply.body, reply.contentType);
    });
    m_server->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        // The raw target, not the decoded path: an encoded line break cannot forge a log line.
        const std::string line =
            request.method + " " + request.target + " " + std::to_string(response.status);
        std::lock_guard lock(m_logMutex);
        m_log(line);
    });
}

ContentServer::~ContentServer() {
    Stop();
}

std::optional<int> ContentServer::Bind(int port) {
    const int bound = port == 0 ? m_server->bind_to_any_port(kLoopback)
                                : (m_server->bind_to_port(kLoopback, port) ? port : -1);
    if (bound < 0) return std::nullopt;
    m_baseAddress = ContentBaseAddress(bound);
    return bound;
}

void ContentServer::Start() {
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_listenEnded = true;
    });
}

void ContentServer::Stop() {
    if (!m_thread.joinable()) return;
    // httplib ignores a stop that comes before its listening loop has begun, so wait for the loop.
    while (!m_server->is_running() && !m_listenEnded) std::this_thread::yield();
    m_server->stop();
    m_thread.join();
}

}  // namespace content_server
