#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/net/web_client_options.h"
#include "platform/render/display.h"

namespace engine {

struct EngineOptions {
    GraphicsMode graphics = GraphicsMode::Headless;
    /// Every frame advances the clocks by exactly this step, and frames are not paced...
    std::optional<double> fixedDeltaTime;
    /// ...unless this is set: then the frames keep to the wall clock, one step apart, and those that fall
    /// behind are run without being drawn until they catch up. A window's game steps so, as every frame of
    /// a run must be the same step for the run to replay.
    bool paceFixedStep = false;
    /// With a fixed step, frames keep to the wall clock while HTTP requests are in flight.
    bool realTimeWhileNetworking = false;
    std::optional<uint64_t> seed;
    /// The screen a headless run pretends to have (a window takes the display's).
    int screenWidth = 640;
    int screenHeight = 1136;
    std::string title = "Pello";
    /// The persistent data folder (settings, pictures, caches); the per-user folder when empty.
    std::filesystem::path dataFolder;
    /// Opens an audio device; without one, playback still advances with the frames, silently.
    bool audioDevice = false;
    /// The limits of the HTTP client's transfers.
    WebClientOptions net;
};

}  // namespace engine
