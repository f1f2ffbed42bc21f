#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WebRequestState;

/// What a network transfer asks for.
struct TransferSpec {
    std::string url{};                  // http or https, checked before
    std::optional<std::string> body{};  // the request is a POST of it, of `contentType`
    size_t maxBodyBytes = 0;            // the transfer is aborted past it
    std::string contentType{};
    std::vector<std::string> headers{};  // "Name: value" fields sent as they are, checked before
};

/// How a transfer ended, as the transport saw it; the client makes the request's error of it, in the same
/// words whatever the transport.
struct TransferOutcome {
    std::shared_ptr<WebRequestState> request;
    std::string failure;    // the transport's own words when no answer came; empty when one did
    bool timedOut = false;  // ended by the time limits (the whole transfer's, or a stall)
    bool overCap = false;   // the body went past its cap: the transfer was aborted there
    long status = 0;        // of the last answer, after redirects
    std::string body;
};

/// Moves the HTTP client's transfers over the network, each platform in its own way (SocketTransport), and
/// never blocks. A transport holds every transfer to http and https (redirects included), to the client's
/// limits (WebClientOptions: the time-out, the stall, the redirects) and to its body cap, and verifies TLS
/// peers and host names. Main thread only.
class HttpTransport {
public:
    HttpTransport() = default;
    /// Aborts what still runs; its requests are not reported.
    virtual ~HttpTransport() = default;
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    /// Starts a transfer for the request; false with a reason when it cannot be set up.
    virtual bool Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
                       std::string& error) = 0;
    /// Moves data without waiting and appends the transfers that ended to `finished`.
    virtual void Perform(std::vector<TransferOutcome>& finished) = 0;
};

}  // namespace engine
