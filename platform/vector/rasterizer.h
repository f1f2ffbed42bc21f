#pragma once
#include <functional>

#include "platform/vector/path.h"

namespace engine {

/// Which points are inside a path whose contours cross or nest.
enum class FillRule { NonZero, EvenOdd };

/// Receives the coverage of one picture row: coverage[i] (0..1) belongs to pixel x0 + i, for x0 <= x < x1.
using CoverageRow = std::function<void(int y, int x0, int x1, const float* coverage)>;

/// Anti-aliased scanline conversion: each pixel row is sampled on 16 sub-scanlines and each sub-scanline
/// span is accumulated with its exact horizontal extent, so edges get smooth, area-true coverage.
/// Only rows and columns inside width x height are reported; rows with no coverage are skipped.
void RasterizePath(const Path& path, FillRule rule, int width, int height, const CoverageRow& row);

}  // namespace engine
