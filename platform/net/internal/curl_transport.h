#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/net/internal/http_transport.h"
#include "platform/net/web_client_options.h"

namespace engine {

/// The transfers on one libcurl multi handle. TLS is verified by libcurl's defaults, never turned off.
class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(const WebClientOptions& options);
    ~CurlTransport() override;

    bool Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
               std::string& error) override;
    void Perform(std::vector<TransferOutcome>& finished) override;

    struct Transfer;  // one easy handle and what it collects; defined with the code

private:
    void Finish(Transfer& transfer, int result, std::vector<TransferOutcome>& finished);

    WebClientOptions m_options;
    void* m_multi;  // CURLM, kept out of this header
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace engine
