#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/private/raster_display.h"

namespace engine {

/// An off-screen frame of the screen's size, drawn by the rasteriser; no video driver needed.
class HeadlessDisplay final : public RasterDisplay {
public:
    HeadlessDisplay(int screenWidth, int screenHeight);

    void Render(const DrawList& list, Color clear) override;
    std::optional<Image> ReadPixels() const override;

private:
    std::vector<uint32_t> m_pixels;
};

}  // namespace engine
