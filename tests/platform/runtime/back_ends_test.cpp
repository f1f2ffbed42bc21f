// The desktop's choice of back ends, for each kind of launch.
#include "platform/runtime/back_ends.h"

#include <gtest/gtest.h>

#include "platform/audio/internal/desktop_audio_device.h"
#include "platform/device/internal/desktop_browser.h"
#include "platform/device/internal/sdl_clipboard.h"
#include "platform/net/internal/socket_transport.h"
#include "platform/runtime/private/blocking_main_loop.h"
#include "platform/storage/private/local_file_store.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

// Tells whether the object behind an interface pointer is a Back or derived from it. A null
// pointer gives false, so a factory that returned nothing fails the check as well. Back is named
// by the caller and Interface is deduced.
template <class Back, class Interface>
bool Is(const Interface* chosen) {
    return dynamic_cast<const Back*>(chosen) != nullptr;
}

}  // namespace

TEST(BackEnds, PagesAndTheClipboardReachTheSystemOnlyFromAWindow) {
    // A headless run draws frames yet must get the recording back ends, just as the null one does;
    // having graphics is not enough.
    for (GraphicsMode mode : {GraphicsMode::Window, GraphicsMode::Headless, GraphicsMode::Null}) {
        const bool window = mode == GraphicsMode::Window;
        EXPECT_TRUE(window ? Is<DesktopBrowser>(MakeBrowser(mode).get())
                           : Is<RecordingBrowser>(MakeBrowser(mode).get()))
            << int(mode);
        EXPECT_TRUE(window ? Is<SdlClipboard>(MakeClipboard(mode).get())
                           : Is<RecordingClipboard>(MakeClipboard(mode).get()))
            << int(mode);
    }
    // The factories were called directly above; this asks a running engine what it holds.
    TestEngine headless(GraphicsMode::Headless);
    EXPECT_TRUE(Is<RecordingBrowser>(&headless->browser())) << "the engine takes the choice";
    EXPECT_TRUE(Is<RecordingClipboard>(&headless->clipboard()));
}

TEST(BackEnds, TheDesktopsOwnForSoundNetworkFilesAndTheMainLoop) {
    EXPECT_TRUE(Is<DesktopAudioDevice>(MakeAudioDevice(/*sound=*/true).get()));
    // Having no device is a valid answer here, so callers must allow for null.
    EXPECT_EQ(MakeAudioDevice(/*sound=*/false), nullptr) << "none: the mixer plays silently";
    EXPECT_TRUE(Is<SocketTransport>(MakeHttpTransport({}).get()));
    EXPECT_TRUE(Is<BlockingMainLoop>(MakeMainLoop().get()));
    // PlatformFiles returns a reference, hence the address and no get().
    EXPECT_TRUE(Is<LocalFileStore>(&PlatformFiles()));
}
