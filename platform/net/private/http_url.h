#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An http or https address, split as a request to it needs it.
struct HttpUrl {
    bool tls = false;       // https
    std::string host;       // a name or an address in numbers, an IPv6 one without its brackets
    uint16_t port = 0;      // the scheme's own when the address names none
    std::string hostField;  // the Host field's value: the host as written, with the port when not the default
    std::string target;     // the path and the query, "/" at least; never the fragment
};

/// Splits an address the client has checked (IsWebAddress); nothing, with the reason, for one that names
/// credentials or a port that is not one.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string& error);

/// Where a redirect's Location leads from `base`, resolved as a browser does (a relative reference, one
/// without a scheme, a path or a query only), with spaces and bytes past ASCII written as %XX. Nothing for
/// a Location with a control character.
std::optional<std::string> ResolveLocation(std::string_view base, std::string_view location);

}  // namespace engine
