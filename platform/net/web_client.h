#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/image_fit.h"
#include "platform/net/web_client_options.h"
#include "platform/net/web_form.h"
#include "platform/net/web_request.h"

namespace engine {

class HttpTransport;
class ImageWorker;
struct ImageJob;
struct ImageOutcome;
struct TransferOutcome;
struct TransferSpec;
struct WebRequestState;

/// How a picture is fetched from the network.
struct ImageRequestOptions {
    size_t maxBodyBytes = kImageBodyLimit;
    /// Where to keep the decoded picture as a PNG file (folders made as needed, the file replaced
    /// atomically); empty to keep nothing. A file that cannot be written does not fail the request.
    std::filesystem::path cacheFile;
    /// Reads the picture from `cacheFile` where that file is, instead of fetching it. A cached file that
    /// cannot be read or decoded is removed and the picture fetched again in its place, once per file in
    /// the client's life: a file that keeps breaking is not fetched over and over.
    bool readCacheFirst = false;
    /// The largest the picture is wanted: a larger one is shrunk to fit on the worker, keeping its
    /// shape, so that neither memory nor a frame pays for pixels never shown. The cache file keeps it
    /// whole.
    FitBox fit = {};
};

/// A request to a web API: header fields of its own and, for a POST, a body of any media type.
struct WebCall {
    std::string url;
    /// Sent as given. A name that is not an HTTP token, or a value with a control character (a line break
    /// that would start a field of its own), refuses the request.
    std::vector<std::pair<std::string, std::string>> headers{};
    /// A POST of this body when set, else a GET.
    std::optional<std::string> body{};
    std::string contentType = "application/octet-stream";
    size_t maxBodyBytes = kTextBodyLimit;
    /// Reads a successful answer on the worker, as for Get.
    BodyReader reader{};
};

/// The engine's HTTP client. Requests start at once and never block: transfers move on in Pump, which
/// the engine calls once a frame, and text answers are read by their readers and pictures read, decoded
/// and cached on a worker thread whose results are handed over in Pump too. So a request is done during a
/// later Pump, except one refused outright (a bad address), which is done on return.
///
/// Network requests go to http and https addresses only, follow at most `maxRedirects` redirects to
/// http and https only, verify TLS peers and host names, end after the timeout or a stall, and are
/// aborted past their body cap. The transport moves them over the network the platform's way; what a
/// request's answer becomes (its error, its body, a picture) is decided here, the same on every
/// platform. Main thread only.
class WebClient : public EngineSystem {
public:
    /// `transport` is made with the same options.
    WebClient(const WebClientOptions& options, std::unique_ptr<HttpTransport> transport);
    /// Requests still running are done with an error.
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// A GET whose answer is read as text. With a `reader`, a successful answer is also read by it on the
    /// worker thread before the request is done: its result() is what the reader made, and an answer the
    /// reader cannot use fails the request with the reader's reason.
    WebRequest Get(const std::string& url, size_t maxBodyBytes, BodyReader reader = {});
    /// A POST of the form, urlencoded in the given order (an empty form posts an empty body).
    WebRequest Post(const std::string& url, const WebForm& form, size_t maxBodyBytes);
    /// A request with its own header fields and body (see WebCall); its answer is read as Get's.
    WebRequest Send(WebCall call);
    /// A GET of a picture (PNG, JPEG, WebP or BMP; each side at most `maxImageSide`, checked from
    /// its header before any decoding), decoded into image().
    WebRequest GetImage(const std::string& url, const ImageRequestOptions& options = {});
    /// A cached picture read by its "file:///" address, on the worker, with the checks of GetImage.
    /// No network address is taken here, and no file address anywhere else. `fit` as for GetImage.
    WebRequest LoadImageFile(const std::string& fileUrl, size_t maxBytes = kImageBodyLimit, FitBox fit = {});

    /// Moves transfers on and finishes what is done. Cheap when nothing runs.
    void Pump();
    void BeginFrame(float) override { Pump(); }

    /// Requests made and failed since the client was made (refused ones included).
    int requestsStarted() const { return m_started; }
    int requestsFailed() const { return m_failed; }
    /// Requests not done yet.
    size_t pendingCount() const { return m_pending.size(); }
    /// Requests whose answer is on the worker (a text being read, a picture being read, decoded or
    /// cached): local work that ends by itself.
    int workerJobs() const { return m_workerJobs; }

private:
    std::shared_ptr<WebRequestState> NewRequest(const std::string& url);
    /// Starts the request's transfer; `spec` holds what it sends beyond its address and cap.
    WebRequest StartTransfer(const std::shared_ptr<WebRequestState>& request, TransferSpec spec);
    ImageWorker& worker();
    void Submit(ImageJob job);
    void ReadPictureFile(const std::shared_ptr<WebRequestState>& request, const std::filesystem::path& file,
                         size_t maxBytes);
    void OnTransferDone(TransferOutcome& outcome);
    void OnWorkerDone(ImageOutcome& outcome);
    bool FetchAgainForBrokenCache(ImageOutcome& outcome);
    void Finish(WebRequestState& request, std::string error);

    WebClientOptions m_options;
    std::unique_ptr<HttpTransport> m_transport;
    std::unique_ptr<ImageWorker> m_worker;  // started with the first picture
    std::vector<std::shared_ptr<WebRequestState>> m_pending;
    std::vector<TransferOutcome> m_doneTransfers;  // reused from frame to frame
    std::vector<ImageOutcome> m_doneWork;
    std::set<std::filesystem::path> m_cacheFilesFetchedAgain;
    int m_started = 0;
    int m_failed = 0;
    int m_workerJobs = 0;
};

}  // namespace engine
