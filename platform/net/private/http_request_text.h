#pragma once
#include <string>

#include "platform/net/internal/http_transport.h"
#include "platform/net/private/http_url.h"

namespace engine {

/// The bytes of the transfer's request to `url` (the address the transfer has reached), body included: a
/// GET, or a POST of the transfer's body, on a connection that closes after the answer.
std::string HttpRequestText(const HttpUrl& url, const TransferSpec& spec);

}  // namespace engine
