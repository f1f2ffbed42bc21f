/*
 * Runs http and https transfers side by side without waiting on any of them. Start checks the
 * address, writes the request text and queues a Transfer; each Perform then steps every queued
 * transfer once. A step leaves the transfer running, swaps in a new exchange to follow a redirect,
 * or ends it by appending one outcome to the caller's list. The transfers share one read buffer
 * and one TLS context with no lock, so all calls belong on one thread.
 */
#include "platform/net/internal/socket_transport.h"

#include <algorithm>
#include <utility>

#include "platform/net/private/http_exchange.h"
#include "platform/net/private/http_field.h"
#include "platform/net/private/http_request_text.h"
#include "platform/net/private/tls_context.h"
#include "platform/net/web_address.h"

namespace engine {

// One request over all its redirects: the exchange is replaced at each hop, while the deadline,
// the redirect count and the stall window carry on.
struct SocketTransport::Transfer {
    std::shared_ptr<WebRequestState> request;
    TransferSpec spec;  // its address the one reached so far
    std::unique_ptr<HttpExchange> exchange;
    long redirects = 0;
    Clock::time_point deadline;
    // Keeps the byte total from falling back when a redirect brings a new exchange; the stall rule
    // subtracts unsigned totals, and a smaller one would wrap round to a huge number.
    size_t movedBefore = 0;  // by the exchanges before this one
    // The stall rule's window: when it began, and the bytes moved by then.
    Clock::time_point windowStart;
    size_t movedAtWindowStart = 0;
};

namespace {

constexpr size_t kReadBufferBytes = 64 * 1024;

}  // namespace

SocketTransport::SocketTransport(const WebClientOptions& options)
    : m_options(options), m_tls(std::make_unique<TlsContext>()) {}

SocketTransport::~SocketTransport() = default;

// Returns false with the reason in `error` when the address cannot be parsed; nothing is queued
// then, and no outcome will follow.
bool SocketTransport::Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
                            std::string& error) {
    std::optional<HttpUrl> url = ParseHttpUrl(spec.url, error);
    if (!url) return false;
    // Allocated by the first transfer, so a client that never fetches holds no buffer.
    if (m_buffer.empty()) m_buffer.resize(kReadBufferBytes);
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->spec = spec;
    const Clock::time_point now = Clock::now();
    // Covers the whole request: FollowRedirect does not renew it, so a chain of slow redirects
    // still ends in time.
    transfer->deadline = now + m_options.timeout;
    transfer->windowStart = now;
    // Must come before the exchange is made, as that moves the parsed address away.
    std::string text = HttpRequestText(*url, spec);
    transfer->exchange = std::make_unique<HttpExchange>(std::move(*url), std::move(text), spec.maxBodyBytes);
    m_transfers.push_back(std::move(transfer));
    return true;
}

void SocketTransport::Perform(std::vector<TransferOutcome>& finished) {
    if (m_transfers.empty()) return;
    const Clock::time_point now = Clock::now();
    bool anyEnded = false;
    for (std::unique_ptr<Transfer>& transfer : m_transfers) {
        if (!Step(*transfer, now, finished)) continue;
        // Leaves an empty slot rather than erasing at once, which would upset the loop; the slots
        // go together afterwards.
        transfer.reset();
        anyEnded = true;
    }
    if (anyEnded) std::erase(m_transfers, nullptr);
}

// Returns true once the transfer has ended and its outcome is appended. The request has been moved
// out by then, so the transfer must not be stepped again.
bool SocketTransport::Step(Transfer& transfer, Clock::time_point now,
                           std::vector<TransferOutcome>& finished) {
    std::string failure;
    bool timedOut = false;
    bool overCap = false;
    switch (transfer.exchange->Step(*m_tls, m_buffer)) {
        case HttpExchange::Progress::Running: {
            const size_t moved = transfer.movedBefore + transfer.exchange->bytesMoved();
            const auto window = std::chrono::duration<double>(now - transfer.windowStart);
            // Looked at only while the exchange is still running: an answer that completes in this
            // very step counts, even past the deadline.
            if (now >= transfer.deadline) {
                failure = "Timeout was reached";
                timedOut = true;
            } else if (m_options.stallBytesPerSecond > 0 && window >= m_options.stallTime) {
                // Measured over the window's real length, which exceeds stallTime when Perform is
                // called late: at 100 bytes/sec, a window of 10.5 seconds must have moved 1050
                // bytes.
                if (double(moved - transfer.movedAtWindowStart) <
                    double(m_options.stallBytesPerSecond) * window.count()) {
                    failure = "Operation too slow: less than " +
                              std::to_string(m_options.stallBytesPerSecond) + " bytes/sec transferred for " +
                              std::to_string(m_options.stallTime.count()) + " seconds";
                    timedOut = true;
                }
                // Windows follow one another without overlap, so a burst early in one can hide a
                // stall until the next has run out.
                transfer.windowStart = now;
                transfer.movedAtWindowStart = moved;
            }
            if (!timedOut) return false;
            break;
        }
        case HttpExchange::Progress::Redirected:
            // A followed redirect keeps its place in the queue, and the new exchange gets its
            // first step in the next Perform.
            if (FollowRedirect(transfer, failure)) return false;
            break;
        case HttpExchange::Progress::Answered:
            break;
        case HttpExchange::Progress::OverCap:
            overCap = true;
            break;
        case HttpExchange::Progress::Failed:
            failure = transfer.exchange->failure();
            break;
    }
    // Failed and timed-out transfers come through here as well, so their outcomes carry whatever
    // status and body the reader holds.
    HttpResponseReader& answer = transfer.exchange->answer();
    TransferOutcome& outcome = finished.emplace_back();
    outcome.request = std::move(transfer.request);
    outcome.failure = std::move(failure);
    outcome.timedOut = timedOut;
    outcome.overCap = overCap;
    outcome.status = answer.status();
    outcome.body = std::move(answer.body());
    return true;
}

bool SocketTransport::FollowRedirect(Transfer& transfer, std::string& error) {
    // With maxRedirects at 5, five hops are followed and the sixth redirect is an error.
    if (transfer.redirects >= m_options.maxRedirects) {
        error = "Maximum (" + std::to_string(m_options.maxRedirects) + ") redirects followed";
        return false;
    }
    const HttpExchange& exchange = *transfer.exchange;
    HttpResponseReader& answer = transfer.exchange->answer();
    // A relative location is resolved against the address last reached, not the one first asked
    // for.
    const std::optional<std::string> next = ResolveLocation(transfer.spec.url, answer.location());
    if (!next || !IsWebAddress(*next)) {
        error = "Redirect refused: only http and https addresses are followed";
        return false;
    }
    std::optional<HttpUrl> url = ParseHttpUrl(*next, error);
    if (!url) return false;
    TransferSpec& spec = transfer.spec;
    // As browsers do: a 303 is a GET of the new address, and so is a 301 or 302 after a POST.
    const long status = answer.status();
    // Other redirects, such as 307 and 308, keep the body and its content type for the next
    // server.
    if (status == 303 || ((status == 301 || status == 302) && spec.body)) {
        spec.body.reset();
        spec.contentType.clear();
    }
    // Credentials go to the server they were meant for only.
    const HttpUrl& from = exchange.url();
    // A change of scheme or port alone counts as another server. The fields are erased from the
    // transfer's own spec, so a later redirect back to the first server goes without them too.
    if (url->tls != from.tls || url->host != from.host || url->port != from.port) {
        std::erase_if(spec.headers, [](const std::string& field) {
            return NamesField(field, "Authorization") || NamesField(field, "Cookie");
        });
    }
    spec.url = *next;
    ++transfer.redirects;
    transfer.movedBefore += exchange.bytesMoved();
    std::string text = HttpRequestText(*url, spec);
    // Destroys the old exchange, to which `exchange`, `answer` and `from` refer; whatever is
    // needed from them must be read before this.
    transfer.exchange = std::make_unique<HttpExchange>(std::move(*url), std::move(text), spec.maxBodyBytes);
    return true;
}

}  // namespace engine
