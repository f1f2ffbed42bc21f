#pragma once
#include <cstdint>

#include "platform/render/display.h"
#include "platform/render/private/software_rasterizer.h"

namespace engine {

/// A display whose frames the engine's own rasteriser draws (software_rasterizer): its textures are
/// SoftwareTextures, and it letterboxes the frame into whatever pixels it draws on.
class RasterDisplay : public Display {
public:
    using Display::Display;
    void DestroyTexture(Texture& texture) override;
    /// The texels are made on the thread that drew the picture, the main thread only takes them.
    Preparer preparer() const override;

protected:
    void* MakeNative(const Image& image) override;
    /// Pixels of `width` x `height`, the frame letterboxed into them.
    PixelTarget Target(void* pixels, int width, int height, int pitchBytes) const;
};

/// The rasteriser's pixel order as SDL names it (ARGB8888: X11's usual 32-bit visual).
uint32_t RasterPixelFormat();

}  // namespace engine
