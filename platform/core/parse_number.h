#pragma once
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

namespace detail {
// Floating-point text as from_chars reads it, which not every standard library can (libc++ 13 cannot).
bool ReadDecimal(std::string_view text, float& value);
bool ReadDecimal(std::string_view text, double& value);
}  // namespace detail

/// Reads text that is one decimal number and nothing else: no blanks around it, no '+', no hex, no
/// "inf" or "nan", and a '-' only where T can hold one. Floating-point text may have a fraction and an
/// exponent ("0.25", "1e-3") but starts with a digit. Nothing when the text is not such a number or
/// the number does not fit in T. Never depends on the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // from_chars would take "inf", "nan" and ".5": a digit must come first, after the sign.
    const size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    if (first >= text.size() || text[first] < '0' || text[first] > '9') return std::nullopt;
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        if (!detail::ReadDecimal(text, value)) return std::nullopt;
    } else {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end) return std::nullopt;
    }
    return value;
}

}  // namespace engine
