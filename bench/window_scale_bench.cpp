// Putting a frame into a window without a GPU: the 640 x 1136 frame scaled into a 530 x 942 window and
// into one four times larger (1060 x 1884), by the engine's scaler beside SDL's linear stretch; and into
// a window of another pixel format (red and blue swapped), beside SDL_BlitScaled.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>

#include "platform/render/private/frame_scaler.h"

namespace {

/// A frame at the rendering resolution, in the rasteriser's order, and a window's surface to scale it
/// into: `state`'s arguments are the window's width and height, and 1 for the other pixel format.
struct Surfaces {
    explicit Surfaces(const benchmark::State& state)
        : frame(SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888)),
          window(SDL_CreateRGBSurfaceWithFormat(
              0, int(state.range(0)), int(state.range(1)), 32,
              state.range(2) ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888)),
          view{0, 0, window->w, window->h} {
        std::mt19937 random(7);
        auto* pixels = static_cast<uint32_t*>(frame->pixels);
        for (int i = 0; i < frame->h * frame->pitch / 4; ++i) pixels[i] = uint32_t(random()) | 0xFF000000u;
    }
    ~Surfaces() {
        SDL_FreeSurface(frame);
        SDL_FreeSurface(window);
    }
    SDL_Surface* frame;
    SDL_Surface* window;
    SDL_Rect view;
};

void BM_ScaleFrameIntoWindow(benchmark::State& state) {
    Surfaces s(state);
    engine::FrameScaler scaler;
    for (auto _ : state) scaler.ScaleInto(*s.frame, *s.window, s.view);
}

// What the window display used before: the linear stretch, or a scaled blit into another format.
void BM_ScaleFrameIntoWindowBySdl(benchmark::State& state) {
    Surfaces s(state);
    for (auto _ : state) {
        if (state.range(2))
            SDL_BlitScaled(s.frame, nullptr, s.window, &s.view);
        else
            SDL_SoftStretchLinear(s.frame, nullptr, s.window, &s.view);
    }
}

void WindowSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"width", "height", "other_format"});
    for (const int other : {0, 1}) b->Args({530, 942, other})->Args({1060, 1884, other});
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_ScaleFrameIntoWindow)->Apply(WindowSizes);
BENCHMARK(BM_ScaleFrameIntoWindowBySdl)->Apply(WindowSizes);
