/*
 * Runs HTTP requests through libcurl's multi interface without blocking the caller. Start either
 * begins a transfer at once or queues it while the library is not yet loaded; each Perform first
 * tries to empty that queue, then moves the running transfers on and turns the ended ones into
 * outcomes. Each running transfer is a Transfer owned by m_transfers, and libcurl holds plain
 * pointers into it, so it must stay in place until its easy handle is cleaned up.
 */
#include "platform/net/internal/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "platform/net/private/curl_library.h"
#include "platform/net/private/web_request_state.h"

namespace engine {

// Lives on the heap behind a unique_ptr, because libcurl keeps its address (for CollectBody and
// CURLINFO_PRIVATE) and that of errorText. Growth of m_transfers moves only the pointers.
struct CurlTransport::Transfer {
    std::shared_ptr<WebRequestState> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;  // libcurl reads them until the transfer ends
    std::string body;
    size_t maxBodyBytes = 0;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

constexpr const char* kUnavailable = "HTTP client unavailable";

size_t CollectBody(char* data, size_t size, size_t count, void* userdata) {
    auto& transfer = *static_cast<CurlTransport::Transfer*>(userdata);
    const size_t bytes = size * count;
    // The body never exceeds the cap, so the subtraction cannot wrap. With a cap of 10 and 8 bytes
    // held, 2 more fit and 3 are refused.
    if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
        // The abort reaches Finish as a plain write error; this flag is what tells it that the cap
        // was the cause.
        transfer.overCap = true;
        return 0;  // anything but `bytes` aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Prefers the detailed text libcurl wrote for this transfer and falls back on the general one for
// the code. A status such as 404 gives no failure text, since libcurl counts it as a completed
// transfer here.
std::string FailureText(const CurlLibrary& curl, CURLcode result, const CurlTransport::Transfer& transfer) {
    if (result == CURLE_OK) return {};
    return transfer.errorText[0] ? transfer.errorText : curl.easy_strerror(result);
}

}  // namespace

CurlTransport::CurlTransport(const WebClientOptions& options) : m_options(options) {}

CurlTransport::~CurlTransport() {
    // Without the library no transfer was started, and there is no function to clean up with.
    if (!m_curl) return;
    for (auto& transfer : m_transfers) {
        // An easy handle leaves the multi handle before it is cleaned up, and its header list is
        // freed only after that, as the handle still points to it.
        m_curl->multi_remove_handle(Multi(m_multi), transfer->easy);
        m_curl->easy_cleanup(transfer->easy);
        m_curl->slist_free_all(transfer->headers);
    }
    if (m_multi) m_curl->multi_cleanup(Multi(m_multi));
}

// True means accepted, not sent: a queued request can still fail later, and then it is reported
// through the `finished` list of a Perform.
bool CurlTransport::Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
                          std::string& error) {
    // After those still waiting for the library, in the order they were asked for.
    const bool ready = m_curl || CurlLibrary::state() == CurlLibrary::State::Ready;
    if (ready && m_waiting.empty()) return StartNow(std::move(request), spec, error);
    if (CurlLibrary::state() == CurlLibrary::State::Unusable) {
        error = kUnavailable;
        return false;
    }
    // The library loads away from the frames, from the next Perform on, and the transfer starts in the
    // Perform that finds it in: a launch that ends with its first frame never loads it.
    m_waiting.push_back({std::move(request), spec});
    return true;
}

void CurlTransport::StartWaiting(std::vector<TransferOutcome>& finished) {
    const CurlLibrary::State state = CurlLibrary::state();
    // A valid m_loading means the job was already started, so repeated calls while it runs do not
    // start a second one.
    if (state == CurlLibrary::State::Unloaded && !m_loading.valid())
        m_loading = BackgroundJob([](const std::atomic<bool>&) { CurlLibrary::Load(); });
    if (state != CurlLibrary::State::Ready && state != CurlLibrary::State::Unusable) return;
    // The queue is emptied before the loop. StartNow gets a copy of the request pointer, because a
    // failed start still needs the request for its outcome.
    for (Waiting& waiting : std::exchange(m_waiting, {})) {
        std::string error;
        if (StartNow(waiting.request, waiting.spec, error)) continue;
        TransferOutcome& outcome = finished.emplace_back();
        outcome.request = std::move(waiting.request);
        outcome.failure = error;
    }
}

bool CurlTransport::StartNow(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
                             std::string& error) {
    if (!m_curl) m_curl = CurlLibrary::Load();
    if (m_curl && !m_multi) m_multi = m_curl->multi_init();
    if (!m_curl || !m_multi) {
        error = kUnavailable;
        return false;
    }
    const CurlLibrary& curl = *m_curl;
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->maxBodyBytes = spec.maxBodyBytes;
    CURL* easy = curl.easy_init();
    if (!easy) {
        error = kUnavailable;
        return false;
    }
    transfer->easy = easy;

    // Every option that keeps a server's answer in bounds must take, or the request is not made.
    bool ok = true;
    // After the first refusal `ok` stays false and the remaining options are skipped.
    // curl_easy_setopt is variadic, so each value must already have the exact type libcurl reads:
    // hence the casts to long, curl_off_t and void*.
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl.easy_setopt(easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, spec.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, m_options.maxRedirects);
    set(CURLOPT_TIMEOUT_MS, long(m_options.timeout.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, m_options.stallBytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, long(m_options.stallTime.count()));
    set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(spec.maxBodyBytes));
    set(CURLOPT_NOSIGNAL, 1L);  // no SIGALRM for name look-ups: we are not alone in the process
    set(CURLOPT_WRITEFUNCTION, &CollectBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
    set(CURLOPT_ERRORBUFFER, transfer->errorText);
    set(CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
    set(CURLOPT_USERAGENT, "Pello");
    std::vector<std::string> fields = spec.headers;
    // The size is set before COPYPOSTFIELDS, which then copies that many bytes; without it the
    // copy would stop at the first zero byte of the body.
    if (spec.body) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(spec.body->size()));
        set(CURLOPT_COPYPOSTFIELDS, spec.body->c_str());
        fields.push_back("Content-Type: " + spec.contentType);
        // No waiting for "100 Continue" before a larger body: the server reads what it is sent.
        fields.push_back("Expect:");
    }
    for (const std::string& field : fields) {
        // A failed append returns null and leaves the old list intact, so the old pointer is kept
        // for the clean-up below.
        curl_slist* longer = curl.slist_append(transfer->headers, field.c_str());
        ok = ok && longer;
        if (longer) transfer->headers = longer;
    }
    if (transfer->headers) set(CURLOPT_HTTPHEADER, transfer->headers);
    if (!ok || curl.multi_add_handle(Multi(m_multi), easy) != CURLM_OK) {
        error = "HTTP client could not set up the request";
        curl.easy_cleanup(easy);
        curl.slist_free_all(transfer->headers);
        return false;
    }
    // Ownership passes to m_transfers only once the multi handle has accepted the transfer; the
    // failure path above frees everything itself.
    m_transfers.push_back(std::move(transfer));
    return true;
}

void CurlTransport::Perform(std::vector<TransferOutcome>& finished) {
    if (!m_waiting.empty()) StartWaiting(finished);
    // Also guards the next line: m_curl may still be null while there is no transfer.
    if (m_transfers.empty()) return;
    const CurlLibrary& curl = *m_curl;
    int running = 0;
    curl.multi_perform(Multi(m_multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(Multi(m_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value because `message` is no longer valid once Finish removes
        // the handle.
        Finish(*static_cast<Transfer*>(transfer), message->data.result, finished);
    }
}

// Status and error text are read before the handle goes. The erase at the end destroys `transfer`
// itself, so nothing may use it afterwards.
void CurlTransport::Finish(Transfer& transfer, int result, std::vector<TransferOutcome>& finished) {
    const CurlLibrary& curl = *m_curl;
    long status = 0;
    curl.easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    TransferOutcome& outcome = finished.emplace_back();
    outcome.request = std::move(transfer.request);
    // The cap shows in two ways: CollectBody stopped the transfer, or libcurl itself refused the
    // size.
    outcome.overCap = transfer.overCap || result == CURLE_FILESIZE_EXCEEDED;
    outcome.failure = FailureText(curl, CURLcode(result), transfer);
    outcome.timedOut = result == CURLE_OPERATION_TIMEDOUT;  // the whole timeout and the stall limit alike
    outcome.status = status;
    outcome.body = std::move(transfer.body);

    curl.multi_remove_handle(Multi(m_multi), transfer.easy);
    curl.easy_cleanup(transfer.easy);
    curl.slist_free_all(transfer.headers);
    std::erase_if(m_transfers, [&](const auto& t) { return t.get() == &transfer; });
}

}  // namespace engine
