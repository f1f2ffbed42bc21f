#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/image.h"
#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/private/texel_rows.h"

namespace engine {

/// A picture as the software rasteriser reads it: premultiplied alpha, each pixel packed as
/// B | G << 8 | R << 16 | A << 24, the order of the usual 32-bit window surfaces.
struct SoftwareTexture {
    /// Takes the image's pixels, premultiplied where they are.
    explicit SoftwareTexture(Image image, TexelStorage storage = TexelStorage::Smallest);
    ~SoftwareTexture();
    SoftwareTexture(const SoftwareTexture&) = delete;
    SoftwareTexture& operator=(const SoftwareTexture&) = delete;
    int width = 0;
    int height = 0;
    TexelRows texels;

    /// Where a scaled copy samples the texture: its pixel size, the texel walk from its first pixel
    /// (16.16 fixed point, from texel centres) and the colour it is tinted with.
    struct Scaling {
        int32_t u = 0, du = 0, v = 0, dv = 0;
        int width = 0, height = 0;
        uint32_t tint = 0;
        bool operator==(const Scaling&) const = default;
    };
    /// The picture filtered to the size it was last drawn at twice running (a still picture shown
    /// scaled, frame after frame), so that it is filtered once rather than every frame; its memory is
    /// had the first time, within what all the copies together may hold.
    mutable Scaling scaledAs, lastScaling;
    mutable std::vector<uint32_t> scaled;
};

/// Pixels to draw a frame into, in the texture's order (the top byte is left at 255), rows `pitch`
/// pixels apart. The frame's point (x, y) lands on (offsetX + x * scale, offsetY + y * scale), and
/// nothing is drawn outside the frame's `frameWidth` x `frameHeight` there: the letterbox.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    float offsetX = 0, offsetY = 0, scale = 1;
    float frameWidth = 0, frameHeight = 0;
};

/// Clears the target to `clear` (all but what an opaque quad covering the frame hides), then draws the
/// list into it on the CPU. A batch's texture is read through its `native` handle, which must be a
/// SoftwareTexture (a batch whose texture has none is left out). Upright quads are copied row by row:
/// exactly at their own size, texel for texel within 1 % of it, filtered when scaled further; other
/// triangles are filled with the nearest texel.
void RasterizeDrawList(const DrawList& list, Color clear, const PixelTarget& target);

}  // namespace engine
