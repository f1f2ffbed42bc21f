#include "server/leaderboard/leaderboard_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace leaderboard {

namespace {

// httplib listens with a backlog of 5, which a burst of clients overflows; the socket listens again with
// room for them once bound.
constexpr int kListenBacklog = 1024;

/// The client's address: the connection's, or behind a proxy of ours the last X-Forwarded-For entry (the
/// one our proxy appended; those before it are the client's own word).
std::string ClientAddress(const httplib::Request& request, bool trustProxy) {
    if (trustProxy && request.has_header("X-Forwarded-For")) {
        const std::string chain = request.get_header_value("X-Forwarded-For");
        const size_t comma = chain.find_last_of(',');
        std::string last = chain.substr(comma == std::string::npos ? 0 : comma + 1);
        last.erase(0, last.find_first_not_of(' '));
        if (!last.empty()) return last;
    }
    return request.remote_addr;
}

ApiRequest Read(const httplib::Request& request, bool trustProxy) {
    ApiRequest read;
    read.address = ClientAddress(request, trustProxy);
    read.authorization = request.get_header_value("Authorization");
    read.contentType = request.get_header_value("Content-Type");
    read.body = request.body;
    for (const auto& [name, value] : request.params) read.query.emplace_back(name, value);
    return read;
}

void Answer(httplib::Response& response, const ApiReply& reply) {
    response.status = reply.status;
    if (reply.retryAfterSeconds > 0)
        response.set_header("Retry-After", std::to_string(reply.retryAfterSeconds));
    if (reply.status == 401) response.set_header("WWW-Authenticate", "Basic realm=\"leaderboard\"");
    response.set_content(reply.body, "application/json");
}

std::string ErrorBody(std::string_view code, std::string_view message) {
    return nlohmann::json{{"error", code}, {"message", message}}.dump();
}

}  // namespace

LeaderboardServer::LeaderboardServer(LeaderboardApi& api, const ApiLimits& limits, ServerOptions options,
                                     RequestLog log)
    : m_api(api),
      m_options(std::move(options)),
      m_log(std::move(log)),
      m_server(std::make_unique<httplib::Server>()) {
    // No SO_REUSEPORT (httplib's default): a second server must not share a port in use. Address reuse alone
    // lets a restarted one take its port back at once.
    m_server->set_socket_options([this](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        m_listeningSocket = sock;
    });
    const int threads = m_options.threads;
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    m_server->set_payload_max_length(std::max(limits.maxReplayBytes, limits.maxJsonBytes));
    if (!m_options.allowOrigin.empty())
        m_server->set_default_headers(
            {{"Access-Control-Allow-Origin", m_options.allowOrigin}, {"Vary", "Origin"}});
    Route();
    m_server->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        // The raw target, not the decoded path: an encoded line break cannot forge a log line.
        const std::string line = request.method + " " + request.target + " " +
                                 std::to_string(response.status) + " " +
                                 ClientAddress(request, m_options.trustProxy);
        std::lock_guard lock(m_logMutex);
        m_log(line);
    });
}

LeaderboardServer::~LeaderboardServer() {
    Stop();
}

void LeaderboardServer::Route() {
    const bool trustProxy = m_options.trustProxy;
    m_server->Post("/v1/players",
                   [this, trustProxy](const httplib::Request& request, httplib::Response& response) {
                       Answer(response, m_api.Register(Read(request, trustProxy)));
                   });
    m_server->Post("/v1/scores",
                   [this, trustProxy](const httplib::Request& request, httplib::Response& response) {
                       Answer(response, m_api.Submit(Read(request, trustProxy)));
                   });
    m_server->Get("/v1/leaderboard",
                  [this, trustProxy](const httplib::Request& request, httplib::Response& response) {
                      Answer(response, m_api.Board(Read(request, trustProxy)));
                  });
    if (!m_options.allowOrigin.empty())
        m_server->Options(
            "/v1/(players|scores|leaderboard)", [](const httplib::Request&, httplib::Response& response) {
                response.status = 204;
                response.set_header("Access-Control-Allow-Methods", "GET, POST");
                response.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
                response.set_header("Access-Control-Max-Age", "600");
            });
    // A path of the API asked with another method: 405 and what it takes; any other path: 404.
    m_server->set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) return;  // an answer of the API's own
        static const std::map<std::string, std::string> kAllowed = {
            {"/v1/players", "POST"}, {"/v1/scores", "POST"}, {"/v1/leaderboard", "GET"}};
        const auto allowed = kAllowed.find(request.path);
        if (response.status == 404 && allowed != kAllowed.end()) {
            response.status = 405;
            response.set_header("Allow", allowed->second);
            response.set_content(ErrorBody("method_not_allowed", "use " + allowed->second),
                                 "application/json");
        } else if (response.status == 404) {
            response.set_content(ErrorBody("not_found", "no such resource"), "application/json");
        } else if (response.status == 413) {
            response.set_content(ErrorBody("too_large", "the body is larger than any replay"),
                                 "application/json");
        } else {
            // What httplib refused before the API saw it (a POST without a length, a malformed request), or
            // a handler that failed.
            const bool client = response.status < 500;
            response.set_content(ErrorBody(client ? "bad_request" : "server_error",
                                           client ? "the request could not be read" : "the request failed"),
                                 "application/json");
        }
    });
}

std::optional<int> LeaderboardServer::Bind(int port) {
    const std::string& host = m_options.bindAddress;
    const int bound =
        port == 0 ? m_server->bind_to_any_port(host) : (m_server->bind_to_port(host, port) ? port : -1);
    if (bound < 0) return std::nullopt;
    listen(m_listeningSocket, kListenBacklog);
    const bool ipv6 = host.find(':') != std::string::npos;
    m_baseAddress = "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(bound) + "/";
    return bound;
}

void LeaderboardServer::Start() {
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_listenEnded = true;
    });
}

void LeaderboardServer::Stop() {
    if (!m_thread.joinable()) return;
    // httplib ignores a stop that comes before its listening loop has begun, so wait for the loop.
    while (!m_server->is_running() && !m_listenEnded) std::this_thread::yield();
    m_server->stop();
    m_thread.join();
}

}  // namespace leaderboard
