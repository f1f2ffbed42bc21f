/*
 * Carries one HTTP request over its own connection, a little per call, so that the caller never
 * has to wait for the network. Step leads it through look-up, connecting, the TLS handshake for
 * https, sending and receiving; a stage that cannot go on yet returns Running and is taken up
 * again in the next Step. Received bytes go to m_answer, which decides when the answer is
 * complete. Every way out passes through End, so the connection is released as soon as the result
 * is known.
 */
#include "platform/net/private/http_exchange.h"

#include <utility>

namespace engine {

namespace {

// What one Step reads at most of a fast answer, so that a frame stays short however much has come.
constexpr size_t kReadPerStep = size_t(1) << 20;

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// The look-up reads m_url and not `url`, which has been moved from by then; m_url must therefore
// stay declared before m_lookup.
HttpExchange::HttpExchange(HttpUrl url, std::string request, size_t maxBodyBytes)
    : m_url(std::move(url)),
      m_request(std::move(request)),
      m_lookup(m_url.host, m_url.port),
      m_answer(maxBodyBytes) {}

// The caller steps until the result is something other than Running, and then stops: an ended
// exchange does no more work. `buffer` is only scratch space for reading and must not be empty.
HttpExchange::Progress HttpExchange::Step(TlsContext& tls, std::vector<char>& buffer) {
    Progress progress = Progress::Running;
    // Each stage that ends at once lets the next begin in the same step.
    for (Stage stage = Stage::Ended; progress == Progress::Running && stage != m_stage;) {
        // Remembers the stage this round began in. If the round leaves m_stage unchanged, the
        // stage is waiting and the loop ends; if it moved on, say from Connecting to Sending,
        // another round follows at once.
        stage = m_stage;
        switch (m_stage) {
            case Stage::LookingUp:
                if (!m_lookup.Poll()) break;
                if (m_lookup.addresses().empty()) return Fail(m_lookup.failure());
                m_connection = std::make_unique<TcpConnection>(m_lookup.addresses());
                m_stage = Stage::Connecting;
                break;
            case Stage::Connecting:
                progress = Connect();
                break;
            case Stage::Securing:
                progress = Secure(tls);
                break;
            case Stage::Sending:
                progress = Send();
                break;
            case Stage::Receiving:
                progress = Receive(buffer);
                break;
            case Stage::Ended:
                break;
        }
    }
    return progress;
}

HttpExchange::Progress HttpExchange::Connect() {
    switch (m_connection->Connect()) {
        case TcpConnection::Progress::Connecting:
            break;
        case TcpConnection::Progress::Connected:
            m_stage = m_url.tls ? Stage::Securing : Stage::Sending;
            break;
        case TcpConnection::Progress::Failed:
            return Fail("Failed to connect to " + m_url.host + " port " + std::to_string(m_url.port) + ": " +
                        m_connection->failure());
    }
    return Progress::Running;
}

HttpExchange::Progress HttpExchange::Secure(TlsContext& tls) {
    switch (tls.Poll()) {
        // The exchange holds its open connection while the TLS library is still loading and asks
        // again in the next Step.
        case TlsContext::State::Loading:
            return Progress::Running;
        case TlsContext::State::Unusable:
            return Fail(tls.failure());
        case TlsContext::State::Ready:
            break;
    }
    // Made once and kept, since a handshake can take several steps. For plain http m_tls stays
    // null, which is how Send and Receive choose between the session and the bare connection.
    if (!m_tls)
        m_tls =
            std::make_unique<TlsSession>(tls.library(), tls.context(), m_connection->socket(), m_url.host);
    switch (m_tls->Handshake()) {
        case TlsSession::Progress::Handshaking:
            break;
        case TlsSession::Progress::Ready:
            m_stage = Stage::Sending;
            break;
        case TlsSession::Progress::Failed:
            return Fail(m_tls->failure());
    }
    return Progress::Running;
}

HttpExchange::Progress HttpExchange::Send() {
    while (m_sent < m_request.size()) {
        size_t moved = 0;
        const char* data = m_request.data() + m_sent;
        const size_t size = m_request.size() - m_sent;
        const IoResult result =
            m_tls ? m_tls->Write(data, size, moved) : m_connection->Write(data, size, moved);
        // A write may take only part: if 6 of 10 bytes went, the next one starts at the seventh,
        // in this Step or a later one.
        m_sent += moved;
        m_bytesMoved += moved;
        if (result == IoResult::Blocked) return Progress::Running;
        if (result != IoResult::Moved) return Fail(m_tls ? m_tls->failure() : m_connection->failure());
    }
    m_request = std::string();  // sent: a large body need not stay
    m_stage = Stage::Receiving;
    return Progress::Running;
}

HttpExchange::Progress HttpExchange::Receive(std::vector<char>& buffer) {
    // The limit is checked between reads, so a Step can pass it by up to one buffer. What remains
    // is read in the next Step.
    for (size_t read = 0; read < kReadPerStep;) {
        size_t moved = 0;
        const IoResult result = m_tls ? m_tls->Read(buffer.data(), buffer.size(), moved)
                                      : m_connection->Read(buffer.data(), buffer.size(), moved);
        m_bytesMoved += moved;
        read += moved;
        switch (result) {
            case IoResult::Moved:
                if (const Progress progress = Read({buffer.data(), moved}); progress != Progress::Running)
                    return progress;
                break;
            case IoResult::Blocked:
                return Progress::Running;
            case IoResult::Closed:
                // A close is not an error in itself: for an answer without a stated length it
                // marks the end. The reader knows which case this is.
                return m_answer.Closed() == HttpResponseReader::Progress::Done ? End(Progress::Answered)
                                                                               : Fail(m_answer.failure());
            case IoResult::Failed:
                return Fail(m_tls ? m_tls->failure() : m_connection->failure());
        }
    }
    return Progress::Running;
}

// Loops because the reader pauses after the headers. It must be called again even with no data
// left, as an answer without a body is only then reported as done.
HttpExchange::Progress HttpExchange::Read(std::string_view data) {
    for (;;) {
        switch (m_answer.Read(data)) {
            case HttpResponseReader::Progress::More:
                return Progress::Running;
            case HttpResponseReader::Progress::HeadersRead:
                // The body of a redirect is not read. A redirect status without a Location is
                // treated as an ordinary answer.
                if (IsRedirect(m_answer.status()) && !m_answer.location().empty())
                    return End(Progress::Redirected);
                break;  // on to the body, with what is left of `data`
            case HttpResponseReader::Progress::Done:
                return End(Progress::Answered);
            case HttpResponseReader::Progress::OverCap:
                return End(Progress::OverCap);
            case HttpResponseReader::Progress::Failed:
                return Fail(m_answer.failure());
        }
    }
}

HttpExchange::Progress HttpExchange::Fail(std::string why) {
    m_failure = std::move(why);
    return End(Progress::Failed);
}

HttpExchange::Progress HttpExchange::End(Progress how) {
    m_stage = Stage::Ended;
    // The session goes first, since it was built on the connection's socket.
    m_tls.reset();
    m_connection.reset();
    return how;
}

}  // namespace engine
