/*
 * Turns calls for pages, forms and pictures into requests that finish frame by frame. A public
 * call records a shared state in m_pending, then starts a transfer, hands a file to the worker or
 * finishes at once with an error. Pump collects ended transfers and passes those with a body to
 * read or decode on to the worker, whose results it collects as well. A broken cached picture may
 * go round once more as a transfer. Finish is the single way out: it sets the error and takes the
 * request off m_pending.
 */
#include "platform/net/web_client.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/net/internal/http_transport.h"
#include "platform/net/private/image_worker.h"
#include "platform/net/private/web_request_state.h"
#include "platform/net/web_address.h"

namespace engine {

namespace {

constexpr const char* kRefusedAddress = "Refused address: only http and https are fetched";
constexpr const char* kRefusedHeader =
    "Refused header field: a name that is no token, or a control character";

// A field name is an HTTP token; a value holds no control character but the tab, so that no field can
// smuggle in another (a line break) or cut the request short.
bool IsSafeHeader(const std::string& name, const std::string& value) {
    static constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";
    if (name.empty()) return false;
    for (char c : name) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alphanumeric && kTokenMarks.find(c) == std::string_view::npos) return false;
    }
    // Read as unsigned, bytes from 0x80 up pass, so UTF-8 values are accepted; as signed
    // characters they would be negative and fall below 0x20.
    for (unsigned char c : value)
        if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
    return true;
}

// The request's error: empty for an answer with a status below 400. A body past its cap fails the
// request whatever the transport did with it, and keeps no more than the cap.
std::string TransferError(TransferOutcome& outcome, size_t maxBodyBytes) {
    // The cap is judged before the transport's failure, so that a transfer ended for its size
    // reports the size. With a cap of 100, a body of 120 bytes is cut to 100 and fails even if
    // overCap is unset.
    if (outcome.overCap || outcome.body.size() > maxBodyBytes) {
        if (outcome.body.size() > maxBodyBytes) outcome.body.resize(maxBodyBytes);
        return "Response larger than " + std::to_string(maxBodyBytes) + " bytes";
    }
    if (!outcome.failure.empty()) return std::move(outcome.failure);
    if (outcome.status >= 400) return "HTTP " + std::to_string(outcome.status);
    return {};
}

}  // namespace

WebClient::WebClient(const WebClientOptions& options, std::unique_ptr<HttpTransport> transport)
    : m_options(options), m_transport(std::move(transport)) {
    m_pending.reserve(16);
    m_doneTransfers.reserve(16);
    m_doneWork.reserve(16);
    // The picture worker starts with the first picture asked for, not with the client: SDL's video
    // set-up, which the window's opening waits for and which forks a helper, takes milliseconds longer
    // with another thread alive.
}

// Each Finish takes its request off m_pending, which ends the loop. Handles still held by callers
// share the state and can read the error afterwards.
WebClient::~WebClient() {
    // The worker first, so that nothing it still holds is touched again; then no transfer runs either.
    m_worker.reset();
    m_transport.reset();
    while (!m_pending.empty()) Finish(*m_pending.back(), "Request cancelled: the HTTP client closed");
}

// Registers the request before anything is checked, so a refused one counts as started too and
// Finish finds it in m_pending.
std::shared_ptr<WebRequestState> WebClient::NewRequest(const std::string& url) {
    auto request = std::make_shared<WebRequestState>();
    request->url = url;
    m_pending.push_back(request);
    ++m_started;
    return request;
}

WebRequest WebClient::Get(const std::string& url, size_t maxBodyBytes, BodyReader reader) {
    auto request = NewRequest(url);
    request->maxBodyBytes = maxBodyBytes;
    request->reader = std::move(reader);
    return StartTransfer(request, {});
}

WebRequest WebClient::Post(const std::string& url, const WebForm& form, size_t maxBodyBytes) {
    auto request = NewRequest(url);
    request->maxBodyBytes = maxBodyBytes;
    return StartTransfer(request,
                         {.body = EncodeForm(form), .contentType = "application/x-www-form-urlencoded"});
}

WebRequest WebClient::Send(WebCall call) {
    auto request = NewRequest(call.url);
    request->maxBodyBytes = call.maxBodyBytes;
    request->reader = std::move(call.reader);
    TransferSpec spec{.body = std::move(call.body), .contentType = std::move(call.contentType)};
    // The content type goes out as a header value, so it is held to the same rule as the caller's
    // own fields.
    bool safe = IsSafeHeader("Content-Type", spec.contentType);
    for (const auto& [name, value] : call.headers) {
        safe = safe && IsSafeHeader(name, value);
        spec.headers.push_back(name);
        spec.headers.back().append(": ").append(value);
    }
    if (!safe) {
        Finish(*request, kRefusedHeader);
        return WebRequest(request);
    }
    return StartTransfer(request, std::move(spec));
}

WebRequest WebClient::GetImage(const std::string& url, const ImageRequestOptions& options) {
    auto request = NewRequest(url);
    request->maxBodyBytes = options.maxBodyBytes;
    request->decodesImage = true;
    request->cacheFile = options.cacheFile;
    request->fit = options.fit;
    // With an error code the check does not throw: a path that cannot be examined counts as no
    // file, and the picture is fetched.
    std::error_code error;
    if (options.readCacheFirst && !options.cacheFile.empty() &&
        std::filesystem::is_regular_file(options.cacheFile, error)) {
        // Tells FetchAgainForBrokenCache that a failure of this job lies with the cache file, not
        // with a download.
        request->readingCache = true;
        ReadPictureFile(request, options.cacheFile, options.maxBodyBytes);
        return WebRequest(request);
    }
    return StartTransfer(request, {});
}

WebRequest WebClient::LoadImageFile(const std::string& fileUrl, size_t maxBytes, FitBox fit) {
    auto request = NewRequest(fileUrl);
    const std::optional<std::filesystem::path> path = FileAddressPath(fileUrl);
    if (!path) {
        Finish(*request, "Not a file:/// address");
        return WebRequest(request);
    }
    request->decodesImage = true;
    request->fit = fit;
    ReadPictureFile(request, *path, maxBytes);
    return WebRequest(request);
}

void WebClient::ReadPictureFile(const std::shared_ptr<WebRequestState>& request,
                                const std::filesystem::path& file, size_t maxBytes) {
    ImageJob job;
    job.request = request;
    job.sourceFile = file;
    job.maxBytes = maxBytes;
    job.maxSide = m_options.maxImageSide;
    job.fit = request->fit;
    Submit(std::move(job));
}

// Every fetch passes through here, the one after a broken cache file included, so the address
// check covers them all. After a refusal or a failed start the request is already done when the
// handle is returned.
WebRequest WebClient::StartTransfer(const std::shared_ptr<WebRequestState>& request, TransferSpec spec) {
    WebRequest handle(request);
    if (!IsWebAddress(request->url)) {
        Finish(*request, kRefusedAddress);
        return handle;
    }
    std::string error;
    spec.url = request->url;
    spec.maxBodyBytes = request->maxBodyBytes;
    if (!m_transport->Start(request, spec, error)) Finish(*request, error);
    return handle;
}

ImageWorker& WebClient::worker() {
    if (!m_worker) m_worker = std::make_unique<ImageWorker>();
    return *m_worker;
}

void WebClient::Submit(ImageJob job) {
    ++m_workerJobs;
    worker().Submit(std::move(job));
}

void WebClient::Pump() {
    // A request stays in m_pending while its transfer runs and while the worker has it, so an
    // empty list means there is nothing to collect.
    if (m_pending.empty()) return;
    m_transport->Perform(m_doneTransfers);
    for (TransferOutcome& outcome : m_doneTransfers) OnTransferDone(outcome);
    m_doneTransfers.clear();
    if (m_worker) {
        m_worker->TakeFinished(m_doneWork);
        for (ImageOutcome& outcome : m_doneWork) OnWorkerDone(outcome);
        m_doneWork.clear();
    }
}

void WebClient::OnTransferDone(TransferOutcome& outcome) {
    WebRequestState& request = *outcome.request;
    request.status = outcome.status;
    request.timedOut = outcome.timedOut;
    std::string error = TransferError(outcome, request.maxBodyBytes);
    const bool readsBody = request.decodesImage || request.reader;
    if (!error.empty() || !readsBody) {
        // A failed picture request drops its body, so text() stays empty for pictures. A text
        // request keeps it: the page of a 404 can be read beside the error "HTTP 404", though its
        // reader is not run.
        if (!request.decodesImage) request.body = std::move(outcome.body);
        Finish(request, std::move(error));
        return;
    }
    ImageJob job;
    job.request = std::move(outcome.request);
    job.reader = std::move(request.reader);  // needed no more on this thread
    job.bytes = std::move(outcome.body);
    job.cacheFile = request.cacheFile;
    job.maxSide = m_options.maxImageSide;
    job.fit = request.fit;
    Submit(std::move(job));
}

void WebClient::OnWorkerDone(ImageOutcome& outcome) {
    // Counted down before the cache check, because a picture fetched again is submitted, and
    // counted, as a new job once it arrives.
    --m_workerJobs;
    if (FetchAgainForBrokenCache(outcome)) return;
    WebRequestState& request = *outcome.request;
    request.body = std::move(outcome.body);
    request.result = std::move(outcome.result);
    request.image = std::move(outcome.image);
    request.cacheError = std::move(outcome.cacheError);
    if (!request.cacheError.empty()) LogWarning(request.cacheError);
    Finish(request, std::move(outcome.error));
}

bool WebClient::FetchAgainForBrokenCache(ImageOutcome& outcome) {
    WebRequestState& request = *outcome.request;
    // Clearing the flag makes the second round final: the fetched picture returns through here and
    // must not be taken for a cache read.
    if (!std::exchange(request.readingCache, false) || outcome.image) return false;
    // The first broken read of a file inserts its path and goes on to fetch; a later one finds the
    // path there, returns false and fails with the worker's error.
    if (!m_cacheFilesFetchedAgain.insert(request.cacheFile).second) return false;
    LogWarning("Cached picture " + request.cacheFile.string() +
               " removed and fetched again: " + outcome.error);
    std::error_code error;
    std::filesystem::remove(request.cacheFile, error);
    // The caller's handle shares this state, so the returned one can be dropped. A refused address
    // finishes the request in there, so the result is true either way.
    StartTransfer(outcome.request, {});
    return true;
}

// Success and failure both end here; only a non-empty error counts as failed. Callers must not use
// the request afterwards unless they hold a share of it.
void WebClient::Finish(WebRequestState& request, std::string error) {
    request.error = std::move(error);
    request.done = true;
    if (!request.error.empty()) {
        ++m_failed;
        LogInfo("HTTP request failed: " + request.url + ": " + request.error);
    }
    // Last: this may drop the client's share of the request.
    auto it =
        std::find_if(m_pending.begin(), m_pending.end(), [&](const auto& p) { return p.get() == &request; });
    if (it != m_pending.end()) m_pending.erase(it);
}

}  // namespace engine
