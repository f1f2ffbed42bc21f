#include "platform/crypto/utf8.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct LeadByte {
    int length;           // bytes in the whole sequence; 0 when the byte cannot start one
    uint8_t second_low;   // the second byte's range, narrowed to exclude overlong forms,
    uint8_t second_high;  // surrogates and code points above U+10FFFF
};

LeadByte Classify(uint8_t lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead < 0xC2) return {0, 0, 0};
    if (lead < 0xE0) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead < 0xF0) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead < 0xF4) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

std::string DecodeUtf8Lossy(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const LeadByte lead = Classify(uint8_t(bytes[i]));
        if (lead.length == 0) {
            text += kReplacement;
            ++i;
            continue;
        }
        // Take continuation bytes while they can still extend a well-formed sequence.
        size_t taken = 1;
        while (int(taken) < lead.length && i + taken < bytes.size()) {
            const uint8_t b = uint8_t(bytes[i + taken]);
            const uint8_t low = taken == 1 ? lead.second_low : 0x80;
            const uint8_t high = taken == 1 ? lead.second_high : 0xBF;
            if (b < low || b > high) break;
            ++taken;
        }
        if (int(taken) == lead.length) {
            text.append(bytes.substr(i, taken));
        } else {
            text += kReplacement;  // the maximal subpart is replaced as one; the next byte starts afresh
        }
        i += taken;
    }
    return text;
}

}  // namespace engine
