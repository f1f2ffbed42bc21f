#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/background_job.h"
#include "platform/net/internal/http_transport.h"
#include "platform/net/web_client_options.h"

namespace engine {

struct CurlLibrary;

/// The transfers on one libcurl multi handle. TLS is verified by libcurl's defaults, never turned off.
/// libcurl is loaded on a thread of its own from the first Perform after a transfer is asked for, and the
/// transfers start once it is in (a later Perform); it is not waited for at exit.
class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(const WebClientOptions& options);
    ~CurlTransport() override;

    bool Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
               std::string& error) override;
    void Perform(std::vector<TransferOutcome>& finished) override;

    struct Transfer;  // one easy handle and what it collects; defined with the code

private:
    struct Waiting {
        std::shared_ptr<WebRequestState> request;
        TransferSpec spec;
    };
    bool StartNow(std::shared_ptr<WebRequestState> request, const TransferSpec& spec, std::string& error);
    /// Starts the transfers that waited for the library once it is in, or fails them where it cannot be.
    void StartWaiting(std::vector<TransferOutcome>& finished);
    void Finish(Transfer& transfer, int result, std::vector<TransferOutcome>& finished);

    WebClientOptions m_options;
    const CurlLibrary* m_curl = nullptr;  // once loaded
    void* m_multi = nullptr;              // CURLM, kept out of this header
    std::vector<std::unique_ptr<Transfer>> m_transfers;
    std::vector<Waiting> m_waiting;  // asked for while the library loads
    BackgroundJob m_loading;
};

}  // namespace engine
