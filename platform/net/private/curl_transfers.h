#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/web_client_options.h"

namespace engine {

struct WebRequestState;

/// What a network transfer asks for.
struct TransferSpec {
    std::string url;
    std::optional<std::string> formBody;  // an urlencoded form: the request is a POST
    size_t maxBodyBytes = 0;              // the transfer is aborted past it
};

/// How a transfer ended.
struct TransferOutcome {
    std::shared_ptr<WebRequestState> request;
    std::string error;      // empty when an answer came with a status below 400
    bool timedOut = false;  // ended by the time limits
    long status = 0;
    std::string body;
};

/// The running HTTP transfers on one libcurl multi handle, advanced without blocking. Every transfer is
/// held to http and https (redirects included), to its body cap and to the client's time limits; TLS
/// peers and host names are verified (libcurl's defaults, never turned off). Engine-internal.
class CurlTransfers {
public:
    explicit CurlTransfers(const WebClientOptions& options);
    ~CurlTransfers();  // aborts what still runs
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;

    /// Starts a transfer for the request; false with a reason when libcurl cannot set it up.
    bool Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec, std::string& error);
    /// Moves data without waiting and appends the transfers that ended to `finished`.
    void Perform(std::vector<TransferOutcome>& finished);
    bool empty() const { return m_transfers.empty(); }

    struct Transfer;  // one easy handle and what it collects; defined with the code

private:
    void Finish(Transfer& transfer, int result, std::vector<TransferOutcome>& finished);

    WebClientOptions m_options;
    void* m_multi;  // CURLM, kept out of this header
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace engine
