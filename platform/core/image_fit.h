#pragma once
#include "platform/core/image.h"

namespace engine {

/// The largest a picture is shown, in pixels; 0 leaves that side free.
struct FitBox {
    int width = 0;
    int height = 0;
    bool Limits() const { return width > 0 || height > 0; }
};

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

/// The size of a width x height picture scaled down, keeping its shape, just enough to fit the box
/// (each side rounded, at least 1); its own size when it fits already. Never larger.
PixelSize FittedSize(int width, int height, FitBox box);

/// The picture shrunk to its FittedSize, each pixel the average of the area it covers, weighted by
/// alpha so that clear pixels leave no dark fringe; the picture itself when it fits already.
Image ShrinkToFit(Image image, FitBox box);

}  // namespace engine
