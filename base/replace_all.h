#pragma once
#include <string>
#include <string_view>

/// Replaces every `from` in `text` by `to`, left to right; what a replacement brings in is not looked at
/// again, so a value that itself holds a placeholder stays as it is.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
