/*
 * Does 32-bit integer arithmetic on numbers stored masked. Each operator unmasks both operands,
 * computes in 64 bits, wraps the result to 32 and builds a new SafeInt, which draws its own mask.
 * Text goes through ParseInt32 first.
 */
#include "base/safe_int.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/core/parse_number.h"
#include "platform/core/shared_random.h"

namespace CustomUtil {

namespace {
int32_t DrawMask() {
    return engine::SharedRandom().Range(std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max());
}

// Keeps the low 32 bits, so INT32_MAX + 1 becomes INT32_MIN. Going through unsigned types avoids
// signed overflow, and the operators' 64-bit sums and products cannot overflow beforehand.
int32_t Wrap(int64_t v) {
    return int32_t(uint32_t(uint64_t(v)));
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

// Leaves `out` untouched on failure. The plus is stripped here, so "+-5" must be refused before
// the rest reads as -5.
bool ParseInt32(std::string_view text, int32_t& out) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;  // one sign at most
    }
    const std::optional<int32_t> number = engine::ParseNumber<int32_t>(text);
    if (!number) return false;
    out = *number;
    return true;
}

// With mask 3, the number 5 is stored as 6, and 6 XOR 3 gives 5 back.
SafeInt::SafeInt(int32_t number) : bitmask(DrawMask()) {
    value = number ^ bitmask;
}

SafeInt::SafeInt(std::string_view text) {
    int32_t number = 0;
    if (!ParseInt32(text, number)) number = 0;
    *this = SafeInt(number);
}

SafeInt operator+(const SafeInt& a, const SafeInt& b) {
    return SafeInt(Wrap(int64_t(a.GetValue()) + b.GetValue()));
}
SafeInt operator-(const SafeInt& a, const SafeInt& b) {
    return SafeInt(Wrap(int64_t(a.GetValue()) - b.GetValue()));
}
SafeInt operator*(const SafeInt& a, const SafeInt& b) {
    return SafeInt(Wrap(int64_t(a.GetValue()) * b.GetValue()));
}
SafeInt operator/(const SafeInt& a, const SafeInt& b) {
    if (b.GetValue() == 0) return SafeInt(0);
    return SafeInt(Wrap(int64_t(a.GetValue()) / b.GetValue()));
}

}  // namespace CustomUtil
