#include "platform/runtime/back_ends.h"

#include "platform/audio/internal/sdl_audio_device.h"
#include "platform/device/internal/web_browser.h"
#include "platform/device/internal/web_clipboard.h"
#include "platform/net/internal/fetch_transport.h"
#include "platform/runtime/private/animation_frame_loop.h"

// A browser page's back ends: the page's animation frames, its fetch(), its window.open and clipboard,
// and SDL's Web Audio output, which the browser resumes on the first tap or key (no sound card to probe).

namespace engine {

std::unique_ptr<MainLoop> MakeMainLoop() {
    return std::make_unique<AnimationFrameLoop>();
}

std::unique_ptr<HttpTransport> MakeHttpTransport(const WebClientOptions& options) {
    return std::make_unique<FetchTransport>(options);
}

std::unique_ptr<AudioDevice> MakeAudioDevice(bool sound) {
    if (!sound) return nullptr;
    return std::make_unique<SdlAudioDevice>();
}

std::unique_ptr<Browser> MakeBrowser(GraphicsMode graphics) {
    if (graphics == GraphicsMode::Window) return std::make_unique<WebBrowser>();
    return std::make_unique<RecordingBrowser>();
}

std::unique_ptr<Clipboard> MakeClipboard(GraphicsMode graphics) {
    if (graphics == GraphicsMode::Window) return std::make_unique<WebClipboard>();
    return std::make_unique<RecordingClipboard>();
}

}  // namespace engine
