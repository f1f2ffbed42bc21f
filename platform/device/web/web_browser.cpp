#include "platform/device/internal/web_browser.h"

#include <emscripten.h>

namespace engine {

namespace {

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
// noopener: the page opened gets no handle on the game's, and runs apart from it. A browser gives no
// answer then, nor says whether it blocked the tab.
EM_JS(void, web_browser_open, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});

// A copy out of the shared memory, which a Blob may not hold.
EM_JS(void, web_browser_download, (const char* name, const uint8_t* bytes, size_t size), {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + size)]));
    link.download = UTF8ToString(name);
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

// clang-format on

}  // namespace

bool WebBrowser::Show(const std::string& url) {
    web_browser_open(url.c_str());
    return true;
}

bool WebBrowser::Offer(const std::string& name, std::span<const uint8_t> bytes) {
    web_browser_download(name.c_str(), bytes.data(), bytes.size());
    return true;
}

}  // namespace engine
