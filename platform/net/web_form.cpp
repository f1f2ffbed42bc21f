/*
 * Builds the body of a form post by escaping each name and value into one growing string, so that
 * "=" and "&" stand unescaped only as separators.
 */
#include "platform/net/web_form.h"

namespace engine {

namespace {

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEscaped(std::string& out, const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (char c : text) {
        if (IsUnreserved(c)) {
            out += c;
        } else {
            // A plain char may be negative, and its shift would index outside kDigits. A space,
            // byte 0x20, gives "%20".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kDigits[byte >> 4];
            out += kDigits[byte & 15];
        }
    }
}

}  // namespace

std::string EncodeForm(const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        AppendEscaped(body, name);
        body += '=';
        AppendEscaped(body, value);
    }
    return body;
}

}  // namespace engine
