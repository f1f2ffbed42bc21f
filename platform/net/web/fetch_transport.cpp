/*
 * Hands transfers to the page's JavaScript and collects their results by polling. Start passes a
 * request over under a fresh id and keeps the WebRequestState in m_transfers; Perform asks for
 * finished ids one at a time, copies each result into an outcome and has the page forget it. The
 * id is all that links the two sides.
 */
#include "platform/net/internal/fetch_transport.h"

#include <chrono>
#include <cstdint>

#include "platform/net/private/web_request_state.h"

// The page's side, in fetch_transport.js.
extern "C" {
// A bodySize of -1 stands for no body at all, as against 0 for an empty one. Sizes cross as
// double, which is exact for whole numbers up to 2^53.
int fetch_transport_start(int id, const char* url, const uint8_t* body, double bodySize,
                          const char* contentType, const char* headers, double maxBodyBytes, double timeoutMs,
                          double stallBytesPerSecond, double stallMs);
void fetch_transport_abort(int id);
int fetch_transport_next_finished();
int fetch_transport_status(int id);
int fetch_transport_flags(int id);
double fetch_transport_body_size(int id);
void fetch_transport_copy_body(int id, uint8_t* destination);
int fetch_transport_failure_size(int id);
void fetch_transport_copy_failure(int id, char* destination, int size);
void fetch_transport_forget(int id);
}

namespace engine {

namespace {
// fetch_transport_flags: how a transfer ended besides its status.
constexpr int kTimedOut = 1;
constexpr int kOverCap = 2;
}  // namespace

FetchTransport::FetchTransport(const WebClientOptions& options) : m_options(options) {}

FetchTransport::~FetchTransport() {
    // Perform removes what it has collected, so these are the transfers whose outcome nobody has
    // taken.
    for (const auto& [id, request] : m_transfers) fetch_transport_abort(id);
}

bool FetchTransport::Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
                           std::string& error) {
    // Must never be 0, which Perform's loop reads as nothing finished. A failed start uses up its
    // id as well.
    const int id = m_nextId++;
    // The fields one a line: the client has checked that none holds a line break.
    std::string headers;
    // Each field ends in a line break, the last one too: two fields become "A: 1\nB: 2\n".
    for (const std::string& field : spec.headers) headers.append(field).append("\n");
    // `headers` is a local, so the text behind its pointer is gone once Start returns.
    const bool started = fetch_transport_start(
        id, spec.url.c_str(), spec.body ? reinterpret_cast<const uint8_t*>(spec.body->data()) : nullptr,
        spec.body ? double(spec.body->size()) : -1, spec.contentType.c_str(), headers.c_str(),
        double(spec.maxBodyBytes), double(m_options.timeout.count()), double(m_options.stallBytesPerSecond),
        double(std::chrono::duration_cast<std::chrono::milliseconds>(m_options.stallTime).count()));
    if (!started) {
        error = "HTTP client could not set up the request";
        return false;
    }
    m_transfers.emplace(id, std::move(request));
    return true;
}

void FetchTransport::Perform(std::vector<TransferOutcome>& finished) {
    if (m_transfers.empty()) return;
    // Takes everything that has finished so far, until the page answers 0.
    while (const int id = fetch_transport_next_finished()) {
        auto it = m_transfers.find(id);
        if (it == m_transfers.end()) {
            // An id not in the map has no request to report to, but its result on the page's side
            // still has to be released.
            fetch_transport_forget(id);
            continue;
        }
        TransferOutcome& outcome = finished.emplace_back();
        // Moved out before the erase, which destroys the map's entry.
        outcome.request = std::move(it->second);
        m_transfers.erase(it);
        outcome.status = fetch_transport_status(id);
        const int flags = fetch_transport_flags(id);
        outcome.timedOut = (flags & kTimedOut) != 0;
        outcome.overCap = (flags & kOverCap) != 0;
        // The string is given its full size first, as the page writes straight into its memory.
        outcome.body.resize(size_t(fetch_transport_body_size(id)));
        if (!outcome.body.empty())
            fetch_transport_copy_body(id, reinterpret_cast<uint8_t*>(outcome.body.data()));
        // The extra byte in the copy below leaves room for a terminating zero: a failure of 5
        // bytes is copied with size 6, the sixth falling on the string's own terminator.
        outcome.failure.resize(size_t(fetch_transport_failure_size(id)));
        if (!outcome.failure.empty())
            fetch_transport_copy_failure(id, outcome.failure.data(), int(outcome.failure.size()) + 1);
        // Comes last, as the calls above still ask for the result by this id.
        fetch_transport_forget(id);
    }
}

}  // namespace engine
