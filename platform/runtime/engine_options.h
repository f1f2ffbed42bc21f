#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/graphics_device.h"

namespace engine {

struct EngineOptions {
    GraphicsMode graphics = GraphicsMode::Headless;
    /// Every frame advances the clocks by exactly this step, and frames are not paced.
    std::optional<double> fixedDeltaTime;
    std::optional<uint64_t> seed;
    /// The screen a headless run pretends to have (a window takes the display's).
    int screenWidth = 640;
    int screenHeight = 1136;
    std::string title = "Pello";
};

}  // namespace engine
