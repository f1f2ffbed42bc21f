#include "platform/core/parse_number.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <string>

namespace engine::detail {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole text is what from_chars reads as a decimal: -?digits[.digits][(e|E)[+|-]digits]. strtod
// would take more (hex, blanks, "inf"), so only this reaches it.
bool IsDecimal(std::string_view text) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (!digits()) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits();
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

// strtod in the C locale, whatever the process has chosen: its decimal point is always '.'.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

float Convert(const char* text, char** stop, float) {
    return strtof_l(text, stop, CLocale());
}
double Convert(const char* text, char** stop, double) {
    return strtod_l(text, stop, CLocale());
}

template <class T>
bool Read(std::string_view text, T& value) {
    if (!IsDecimal(text)) return false;
    const std::string terminated(text);
    char* stop = nullptr;
    const T read = Convert(terminated.c_str(), &stop, T{});
    if (stop != terminated.c_str() + terminated.size()) return false;
    // As from_chars: what rounds to infinity, or to zero from digits that are not all zero, does not fit
    // (strtod's ERANGE also comes for subnormal values, which from_chars takes).
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    if (std::isinf(read) || (read == 0 && mantissa.find_first_of("123456789") != std::string_view::npos))
        return false;
    value = read;
    return true;
}

}  // namespace

bool ReadDecimal(std::string_view text, float& value) {
    return Read(text, value);
}

bool ReadDecimal(std::string_view text, double& value) {
    return Read(text, value);
}

}  // namespace engine::detail
