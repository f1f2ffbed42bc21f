#include "platform/net/private/http_request_text.h"

#include <algorithm>
#include <string_view>

#include "platform/net/private/http_field.h"

namespace engine {

namespace {

bool AnyNames(const std::vector<std::string>& fields, std::string_view name) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const std::string& f) { return NamesField(f, name); });
}

}  // namespace

std::string HttpRequestText(const HttpUrl& url, const TransferSpec& spec) {
    std::string text = spec.body ? "POST " : "GET ";
    text.append(url.target).append(" HTTP/1.1\r\n");
    // The caller's own field of the same name takes the place of each of these.
    auto field = [&](std::string_view name, std::string_view value) {
        if (!AnyNames(spec.headers, name)) text.append(name).append(": ").append(value).append("\r\n");
    };
    field("Host", url.hostField);
    field("User-Agent", "Pello");
    field("Accept", "*/*");
    text.append("Connection: close\r\n");
    for (const std::string& header : spec.headers) {
        // The framing is this request's own: a field of the caller's must not say otherwise.
        if (NamesField(header, "Connection") || NamesField(header, "Content-Length") ||
            NamesField(header, "Transfer-Encoding"))
            continue;
        text.append(header).append("\r\n");
    }
    if (spec.body) {
        text.append("Content-Type: ").append(spec.contentType).append("\r\n");
        text.append("Content-Length: ").append(std::to_string(spec.body->size())).append("\r\n");
    }
    text.append("\r\n");
    if (spec.body) text.append(*spec.body);
    return text;
}

}  // namespace engine
