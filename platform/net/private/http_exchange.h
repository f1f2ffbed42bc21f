#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/private/http_response_reader.h"
#include "platform/net/private/http_url.h"
#include "platform/net/private/name_lookup.h"
#include "platform/net/private/tcp_connection.h"
#include "platform/net/private/tls_context.h"
#include "platform/net/private/tls_session.h"

namespace engine {

/// One request and its answer over a connection of its own: the host looked up, the connection made
/// (with TLS on it for https), the request sent, the answer read. Moved on by Step, which never waits.
class HttpExchange {
public:
    enum class Progress {
        Running,
        Answered,    // the whole answer is in
        Redirected,  // a redirect's status and fields are in (its body is not read)
        OverCap,     // the answer's body went past the cap
        Failed       // failure() says why
    };

    HttpExchange(HttpUrl url, std::string request, size_t maxBodyBytes);

    /// Moves the exchange on as far as it goes without waiting, reading through `buffer`. An https
    /// exchange waits for `tls` once connected.
    Progress Step(TlsContext& tls, std::vector<char>& buffer);

    const HttpUrl& url() const { return m_url; }
    HttpResponseReader& answer() { return m_answer; }
    const std::string& failure() const { return m_failure; }
    /// The bytes sent and received so far, of the request and the answer alike.
    size_t bytesMoved() const { return m_bytesMoved; }

private:
    enum class Stage { LookingUp, Connecting, Securing, Sending, Receiving, Ended };
    Progress Connect();
    Progress Secure(TlsContext& tls);
    Progress Send();
    Progress Receive(std::vector<char>& buffer);
    Progress Read(std::string_view data);
    Progress Fail(std::string why);
    Progress End(Progress how);

    HttpUrl m_url;
    std::string m_request;
    size_t m_sent = 0;
    Stage m_stage = Stage::LookingUp;
    NameLookup m_lookup;
    std::unique_ptr<TcpConnection> m_connection;
    std::unique_ptr<TlsSession> m_tls;  // declared after the connection: it goes first
    HttpResponseReader m_answer;
    std::string m_failure;
    size_t m_bytesMoved = 0;
};

}  // namespace engine
