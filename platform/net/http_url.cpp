/*
 * Splits an http or https address into what a connection and a request need, and turns a
 * redirect's Location into a full address. ParseHttpUrl gives host, port, Host field and request
 * target, or an error text. ResolveLocation joins a relative reference to the address it came
 * from, and its result has the form that ParseHttpUrl reads. Both cut their text with BeforeAny,
 * and fragments are dropped because they are not sent to a server.
 */
#include "platform/net/private/http_url.h"

#include <cctype>

#include "platform/core/parse_number.h"

namespace engine {

namespace {

bool IsSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// "http:", "ftp:", "file:" before any "/", "?" or "#": the reference names a scheme of its own.
bool HasScheme(std::string_view reference) {
    // A scheme starts with a letter, so "?next=a:b" has none; "dir/a:b" has none either, because
    // "/" comes before the colon.
    if (reference.empty() || !std::isalpha(static_cast<unsigned char>(reference.front()))) return false;
    for (char c : reference) {
        if (c == ':') return true;
        if (!IsSchemeChar(c)) return false;
    }
    return false;
}

std::string_view BeforeAny(std::string_view text, std::string_view stops) {
    // If none of the stops occurs, find_first_of gives npos and substr returns the whole text.
    return text.substr(0, text.find_first_of(stops));
}

// RFC 3986, 5.2.4: "." and ".." segments go, each ".." with the segment before it.
std::string RemoveDotSegments(std::string_view path) {
    std::string out;
    while (!path.empty()) {
        if (path.starts_with("../")) {
            path.remove_prefix(3);
        } else if (path.starts_with("./")) {
            path.remove_prefix(2);
        } else if (path.starts_with("/./")) {
            path.remove_prefix(2);
        } else if (path == "/.") {
            path = "/";
        } else if (path.starts_with("/../") || path == "/..") {
            // The slash after the dots stays, so a final "/.." leaves "/". With nothing left in
            // `out`, a ".." has no effect: "/../x" gives "/x".
            path = path.size() == 3 ? std::string_view("/") : path.substr(3);
            const size_t slash = out.rfind('/');
            out.resize(slash == std::string::npos ? 0 : slash);
        } else if (path == "." || path == "..") {
            path = {};
        } else {
            // The search starts at 1 so that a leading slash stays with its segment.
            const size_t next = path.find('/', 1);
            out.append(path.substr(0, next));
            path = next == std::string_view::npos ? std::string_view() : path.substr(next);
        }
    }
    return out;
}

}  // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string& error) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        error = "Malformed address";
        return std::nullopt;
    }
    HttpUrl parsed;
    parsed.tls = schemeEnd == 5;  // "https"; the client let only http and https through
    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view authority = BeforeAny(rest, "/?#");
    const std::string_view target = BeforeAny(rest.substr(authority.size()), "#");
    // Only the part before the path is searched, so an "@" in a path or query is accepted. Past
    // this point the first colon can be taken as the start of the port.
    if (authority.find('@') != std::string_view::npos) {
        error = "Refused address: credentials are not sent in an address";
        return std::nullopt;
    }
    std::string_view host = authority;
    std::string_view port;
    const bool bracketed = authority.starts_with('[');
    // An IPv6 host has colons of its own, so the brackets bound it: "[::1]:8080" gives host "::1"
    // and port "8080". A missing "]" or other text after it empties the host, which is reported
    // below as no host.
    if (bracketed) {
        const size_t close = authority.find(']');
        host = authority.substr(1, close == std::string_view::npos ? 0 : close - 1);
        const std::string_view after =
            close == std::string_view::npos ? authority : authority.substr(close + 1);
        if (close == std::string_view::npos || (!after.empty() && !after.starts_with(':'))) host = {};
        if (after.starts_with(':')) port = after.substr(1);
    } else if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    const uint16_t defaultPort = parsed.tls ? 443 : 80;
    parsed.port = defaultPort;
    if (!port.empty()) {
        const std::optional<uint16_t> number = ParseNumber<uint16_t>(port);
        if (!number || *number == 0) {
            error = "Malformed address: the port is not a number from 1 to 65535";
            return std::nullopt;
        }
        parsed.port = *number;
    }
    if (host.empty()) {
        error = "Malformed address: no host";
        return std::nullopt;
    }
    parsed.host = host;
    parsed.hostField = bracketed ? "[" + parsed.host + "]" : parsed.host;
    // The port is named only when it differs from the scheme's default: "host:80" over http
    // becomes "host", while "host:8080" stays.
    if (parsed.port != defaultPort) parsed.hostField.append(":").append(std::to_string(parsed.port));
    if (!target.starts_with('/')) parsed.target.push_back('/');
    parsed.target.append(target);
    return parsed;
}

std::optional<std::string> ResolveLocation(std::string_view base, std::string_view location) {
    while (!location.empty() && (location.front() == ' ' || location.front() == '\t'))
        location.remove_prefix(1);
    while (!location.empty() && (location.back() == ' ' || location.back() == '\t'))
        location.remove_suffix(1);
    std::string reference;
    for (char c : BeforeAny(location, "#")) {
        const auto byte = static_cast<unsigned char>(c);
        // A control character, such as a line break, would break up the request line the address
        // ends up in.
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;
        // A space becomes "%20" and the byte 0xC3 becomes "%C3". A "%" is passed through, so
        // existing escapes are not encoded twice.
        if (byte == ' ' || byte >= 0x80) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            reference += '%';
            reference += kHex[byte >> 4];
            reference += kHex[byte & 15];
        } else {
            reference += c;
        }
    }
    if (HasScheme(reference)) return reference;

    const std::string_view scheme = base.substr(0, base.find(':'));
    if (reference.starts_with("//")) return std::string(scheme) + ":" + reference;
    const size_t authorityStart = scheme.size() + 3;
    const std::string_view authority = BeforeAny(base.substr(authorityStart), "/?#");
    const std::string_view pathAndQuery = BeforeAny(base.substr(authorityStart + authority.size()), "#");
    const std::string_view basePath = BeforeAny(pathAndQuery, "?");
    std::string resolved = std::string(base.substr(0, authorityStart + authority.size()));
    // An empty reference means the base itself, with its query; one that starts with "?" keeps the
    // path and replaces the query.
    if (reference.empty()) return resolved.append(pathAndQuery);
    if (reference.starts_with('?')) return resolved.append(basePath).append(reference);
    // The query is set aside so that dots in it are not taken for path segments.
    const size_t queryStart = std::min(reference.find('?'), reference.size());
    std::string path = reference.substr(0, queryStart);
    if (!path.starts_with('/')) {
        const size_t lastSlash = basePath.rfind('/');
        // Replaces what follows the last slash of the base: "c" against "/a/b" gives "/a/c". A
        // base without a path counts as "/".
        path.insert(0, lastSlash == std::string_view::npos ? "/" : basePath.substr(0, lastSlash + 1));
    }
    return resolved.append(RemoveDotSegments(path)).append(reference.substr(queryStart));
}

}  // namespace engine
