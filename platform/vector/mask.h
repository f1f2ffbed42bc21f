#pragma once
#include <vector>

#include "platform/core/image.h"
#include "platform/vector/rasterizer.h"

namespace engine {

/// A coverage picture: one value in 0..1 a pixel, rows from the top. Used to clip painting, and
/// blurred into soft shadows and glows that are then filled with a paint.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    Mask() = default;
    Mask(int w, int h, float fill = 0) : width(w), height(h), values(size_t(w) * size_t(h), fill) {}
    float& At(int x, int y) { return values[size_t(y) * size_t(width) + size_t(x)]; }
    float At(int x, int y) const { return values[size_t(y) * size_t(width) + size_t(x)]; }

    /// The coverage of a path.
    static Mask FromPath(const Path& path, int width, int height, FillRule rule = FillRule::NonZero);
    /// The alpha channel of a picture.
    static Mask FromAlpha(const Image& image);

    /// 1 - coverage: the outside of a shape.
    Mask& Invert();
    /// Multiplies by another mask of the same size: the overlap of two shapes.
    Mask& Intersect(const Mask& other);
    /// A copy scaled to another size, bilinearly.
    Mask Resized(int newWidth, int newHeight) const;
    /// The larger of two masks of the same size: the union of two shapes.
    Mask& Union(const Mask& other);
};

/// An approximate Gaussian blur of standard deviation `sigma` pixels: three box blurs each way.
/// Beyond the edges counts as empty, so shapes near a border fade out instead of smearing.
void Blur(Mask& mask, float sigma);
/// The same for a picture, in premultiplied colour so transparent pixels do not darken the result.
void Blur(Image& image, float sigma);

}  // namespace engine
