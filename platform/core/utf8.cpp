/*
 * Decodes UTF-8 strictly and re-encodes it, with U+FFFD standing in for ill-formed input. The lead
 * byte fixes the sequence length and the range allowed for the second byte; later bytes are taken
 * only while they fit. The lossy decoder repeats this from the start of the input until its index
 * reaches the end.
 */
#include "platform/core/utf8.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct LeadByte {
    int length;           // bytes in the whole sequence; 0 when the byte cannot start one
    uint8_t second_low;   // the second byte's range, narrowed to exclude overlong forms,
    uint8_t second_high;  // surrogates and code points above U+10FFFF
};

LeadByte Classify(uint8_t lead) {
    if (lead < 0x80) return {1, 0, 0};
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong forms of
    // ASCII.
    if (lead < 0xC2) return {0, 0, 0};
    if (lead < 0xE0) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    // A second byte from 0xA0 up would encode the surrogates U+D800 to U+DFFF.
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead < 0xF0) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead < 0xF4) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// Expects a code point no higher than U+10FFFF. U+20AC takes the three-byte branch and becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// The caller must keep `i` below text.size(), since the first byte is read unchecked. Each call
// moves `i` by at least one, so a loop over it ends.
char32_t NextCodepoint(std::string_view text, size_t& i) {
    const uint8_t first = uint8_t(text[i]);
    const LeadByte lead = Classify(first);
    if (lead.length == 0) {
        ++i;
        return kReplacement;
    }
    // Take continuation bytes while they can still extend a well-formed sequence.
    char32_t cp = lead.length == 1 ? first : first & (0x7F >> lead.length);
    int taken = 1;
    while (taken < lead.length && i + size_t(taken) < text.size()) {
        const uint8_t b = uint8_t(text[i + size_t(taken)]);
        const uint8_t low = taken == 1 ? lead.second_low : 0x80;
        const uint8_t high = taken == 1 ? lead.second_high : 0xBF;
        if (b < low || b > high) break;
        // For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
        cp = cp << 6 | (b & 0x3F);
        ++taken;
    }
    // The byte that broke the sequence is not consumed: E2 82 41 moves `i` by two and returns
    // U+FFFD, and the next call reads 41 as "A".
    i += size_t(taken);
    return taken == lead.length ? cp : kReplacement;
}

std::string DecodeUtf8Lossy(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) AppendUtf8(text, NextCodepoint(bytes, i));
    return text;
}

}  // namespace engine
