#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/internal/http_transport.h"
#include "platform/net/web_client_options.h"

namespace engine {

class TlsContext;

/// The desktop's transport: HTTP/1.1 of its own over non-blocking sockets, one connection a transfer.
/// Host names are looked up on threads of their own; https loads libssl (on a thread of its own too)
/// when the first https connection is made, so an http-only session never loads it, and verifies peers
/// against the system's trust store, never turned off.
class SocketTransport final : public HttpTransport {
public:
    explicit SocketTransport(const WebClientOptions& options);
    ~SocketTransport() override;

    bool Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
               std::string& error) override;
    void Perform(std::vector<TransferOutcome>& finished) override;

    struct Transfer;  // one request and where it has got; defined with the code

private:
    using Clock = std::chrono::steady_clock;
    /// Moves the transfer on and holds it to the time limits at `now`; true once it has ended, into
    /// `finished`.
    bool Step(Transfer& transfer, Clock::time_point now, std::vector<TransferOutcome>& finished);
    /// Starts the transfer's next exchange at the redirect's Location; false with the reason.
    bool FollowRedirect(Transfer& transfer, std::string& error);

    WebClientOptions m_options;
    std::unique_ptr<TlsContext> m_tls;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
    std::vector<char> m_buffer;  // what a read takes in, for every transfer in turn
};

}  // namespace engine
