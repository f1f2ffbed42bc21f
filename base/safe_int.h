#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace CustomUtil {

/// An integer that is never held in plain form: a random mask and the number XOR the mask.
/// Every write draws a new mask, so the stored words of one number keep changing.
struct SafeInt {
    int32_t bitmask = 0;
    int32_t value = 0;

    SafeInt() = default;
    SafeInt(int32_t number);
    /// Parses decimal text (blanks around and a sign allowed); anything else, or out of range, gives 0.
    explicit SafeInt(std::string_view text);

    int32_t GetValue() const { return bitmask ^ value; }
    std::string ToString() const { return std::to_string(GetValue()); }
    void Dispose() { bitmask = value = 0; }

    friend SafeInt operator+(const SafeInt& a, const SafeInt& b);
    friend SafeInt operator-(const SafeInt& a, const SafeInt& b);
    friend SafeInt operator*(const SafeInt& a, const SafeInt& b);
    /// Truncates toward zero. A divisor of 0 gives 0, and INT32_MIN / -1 wraps to INT32_MIN.
    friend SafeInt operator/(const SafeInt& a, const SafeInt& b);
};

/// Reads a 32-bit signed decimal integer with optional blanks around it and a leading sign.
bool ParseInt32(std::string_view text, int32_t& out);

}  // namespace CustomUtil
