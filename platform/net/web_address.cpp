/*
 * Sorts addresses by their text alone: IsWebAddress accepts those with a web scheme and something
 * in the host's place, FileAddressPath turns those of local files into paths.
 */
#include "platform/net/web_address.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for the negative values a plain char may hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

std::optional<std::filesystem::path> FileAddressPath(std::string_view url) {
    if (!StartsWithNoCase(url, "file:///")) return std::nullopt;
    const std::string_view path = url.substr(7);
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    return std::filesystem::path(path);
}

}  // namespace engine
