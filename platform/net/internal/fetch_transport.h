#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/internal/http_transport.h"
#include "platform/net/web_client_options.h"

namespace engine {

/// The transfers of a browser's page, each through the browser's fetch() (fetch_transport.js), which the
/// page's own rules govern: the same origin, or a server that allows it (CORS). The body is read as it
/// arrives and the transfer aborted as soon as it passes the cap, whatever the server declared; the whole
/// time-out and the stall limit run on timers of the page. Redirects are the browser's: followed to http
/// and https only, as many as it allows (twenty), which this cannot lower. TLS is the browser's. Main
/// thread only: the page's callbacks only mark a transfer ended, and Perform takes it in.
class FetchTransport final : public HttpTransport {
public:
    explicit FetchTransport(const WebClientOptions& options);
    ~FetchTransport() override;

    bool Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
               std::string& error) override;
    void Perform(std::vector<TransferOutcome>& finished) override;

private:
    WebClientOptions m_options;
    std::map<int, std::shared_ptr<WebRequestState>> m_transfers;  // by the page's transfer number
    int m_nextId = 1;
};

}  // namespace engine
