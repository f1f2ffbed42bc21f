#include "platform/device/internal/web_clipboard.h"

#include <emscripten.h>

#include "platform/core/log.h"

namespace engine {

namespace {

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, web_clipboard_write, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text))
        .catch((error) => err('Could not put the text on the clipboard: ' + error));
    return 1;
});

// clang-format on

}  // namespace

bool WebClipboard::Put(const std::string& plain) {
    if (web_clipboard_write(plain.c_str())) return true;
    LogWarning("Could not put the text on the clipboard: this page has no clipboard (not a secure origin)");
    return false;
}

}  // namespace engine
