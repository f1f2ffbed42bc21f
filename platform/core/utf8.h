#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Reads the code point at byte `i` of UTF-8 text and moves `i` past it. An ill-formed sequence
/// reads as U+FFFD and only its maximal subpart is consumed (the Unicode recommendation), so a broken
/// sequence never swallows the characters after it.
char32_t NextCodepoint(std::string_view text, size_t& i);

/// The bytes as UTF-8 text, each ill-formed sequence replaced by U+FFFD as NextCodepoint reads it.
std::string DecodeUtf8Lossy(std::string_view bytes);

}  // namespace engine
