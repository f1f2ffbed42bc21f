#pragma once
#include <memory>

#include "platform/render/display.h"  // GraphicsMode

namespace engine {

class AudioDevice;
class Browser;
class Clipboard;
class HttpTransport;
class MainLoop;
struct WebClientOptions;

// The platform's back ends, and which of them a launch uses: everything that differs from one platform to
// another sits behind one interface. This desktop build chooses among its own here, at start, from the
// options and what the machine offers; so does OpenDisplay (render/open_display.h) for the display, by
// what the window's renderer turns out to be. The file store is the build's (storage/platform_files.cpp).
// A port to another platform brings its back ends and its own counterparts of these files.

/// What calls the frames of a session: the desktop's blocks and paces them itself.
std::unique_ptr<MainLoop> MakeMainLoop();
/// What moves the HTTP client's transfers over the network, within the client's limits.
std::unique_ptr<HttpTransport> MakeHttpTransport(const WebClientOptions& options);
/// The sound output of a launch that plays sound; none, and the mixer plays silently, otherwise.
std::unique_ptr<AudioDevice> MakeAudioDevice(bool sound);
/// Opens pages in the user's browser where a window shows them, and records them in runs without one.
std::unique_ptr<Browser> MakeBrowser(GraphicsMode graphics);
/// The system's clipboard where there is a window, and one that only records the text without.
std::unique_ptr<Clipboard> MakeClipboard(GraphicsMode graphics);

}  // namespace engine
