#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::string_view bytes);

/// Accepts only what Base64Encode produces: whole 4-character groups of the standard alphabet, at most two
/// "=" at the very end, and zero unused bits. Anything else (white space included) gives nullopt.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
