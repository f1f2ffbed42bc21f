#pragma once
#include <memory>
#include <string>

#include "platform/render/display.h"

namespace engine {

/// Opens the display for `mode` with a `width` x `height` screen (a window takes its own): nothing drawn
/// (NullDisplay), an off-screen frame (HeadlessDisplay), or a window. A window is drawn by SDL's renderer
/// where a GPU is behind it (GpuWindowDisplay), and by the rasteriser where SDL would fall back to its
/// software renderer (SoftwareWindowDisplay). Null, with the reason in `error`, when no window can be
/// opened.
std::unique_ptr<Display> OpenDisplay(GraphicsMode mode, int width, int height, const std::string& title,
                                     std::string& error);

}  // namespace engine
