/*
 * Picks the concrete class behind each platform interface and hands it over as an owned pointer to
 * the abstract type.
 */
#include "platform/runtime/back_ends.h"

#include "platform/audio/internal/desktop_audio_device.h"
#include "platform/device/internal/desktop_browser.h"
#include "platform/device/internal/sdl_clipboard.h"
#include "platform/net/internal/socket_transport.h"
#include "platform/runtime/private/blocking_main_loop.h"

namespace engine {

std::unique_ptr<MainLoop> MakeMainLoop() {
    return std::make_unique<BlockingMainLoop>();
}

std::unique_ptr<HttpTransport> MakeHttpTransport(const WebClientOptions& options) {
    return std::make_unique<SocketTransport>(options);
}

std::unique_ptr<AudioDevice> MakeAudioDevice(bool sound) {
    // The engine also passes false when the data folder is in use.
    if (!sound) return nullptr;
    return std::make_unique<DesktopAudioDevice>();
}

// Runs while the engine is being built, before Open makes a window, so the choice rests on the
// mode asked for.
std::unique_ptr<Browser> MakeBrowser(GraphicsMode graphics) {
    if (graphics == GraphicsMode::Window) return std::make_unique<DesktopBrowser>();
    return std::make_unique<RecordingBrowser>();
}

std::unique_ptr<Clipboard> MakeClipboard(GraphicsMode graphics) {
    if (graphics == GraphicsMode::Window) return std::make_unique<SdlClipboard>();
    return std::make_unique<RecordingClipboard>();
}

}  // namespace engine
