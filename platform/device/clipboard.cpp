#include "platform/device/clipboard.h"

#include "platform/core/utf8.h"

namespace engine {

std::string Clipboard::PlainText(std::string_view text) {
    // Broken UTF-8 is mended first, so that no stray byte can combine with its neighbours later.
    const std::string valid = DecodeUtf8Lossy(text);
    std::string plain;
    plain.reserve(valid.size());
    for (size_t i = 0; i < valid.size();) {
        const size_t start = i;
        const char32_t c = NextCodepoint(valid, i);
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);  // C0, DEL and C1
        if (!control || c == '\n' || c == '\t') plain.append(valid, start, i - start);
    }
    return plain;
}

bool Clipboard::SetText(std::string_view text) {
    std::string plain = PlainText(text);
    if (!Put(plain)) return false;
    m_lastText = std::move(plain);
    return true;
}

}  // namespace engine
