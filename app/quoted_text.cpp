#include "app/quoted_text.h"

#include <vector>

#include "platform/core/utf8.h"

namespace {

constexpr size_t kKeptAtEachEnd = 60;

// Control characters (C0, DEL, C1) and the separators that end a line in some terminals and editors.
bool BreaksTheLine(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string Quoted(std::string_view text) {
    // Where each character begins, so that a cut never splits one.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size();) {
        starts.push_back(i);
        engine::NextCodepoint(text, i);
    }
    starts.push_back(text.size());
    const size_t characters = starts.size() - 1;

    std::string quoted = "'";
    auto append = [&](size_t from, size_t to) {  // characters [from, to)
        for (size_t n = from; n < to; ++n) {
            size_t i = starts[n];
            const char32_t c = engine::NextCodepoint(text, i);
            const std::string_view bytes = text.substr(starts[n], i - starts[n]);
            const bool illFormed = c == 0xFFFD && bytes != "\xEF\xBF\xBD";
            if (BreaksTheLine(c) || illFormed)
                quoted += '?';
            else
                quoted += bytes;
        }
    };
    if (characters <= 2 * kKeptAtEachEnd) {
        append(0, characters);
    } else {
        append(0, kKeptAtEachEnd);
        quoted += "...";
        append(characters - kKeptAtEachEnd, characters);
    }
    return quoted + "'";
}
