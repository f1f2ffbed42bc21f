#pragma once
#include "platform/runtime/main_loop.h"
#include "platform/runtime/private/stepped_main_loop.h"

namespace engine {

/// A browser page's loop: a stepped loop whose ticks are the page's animation frames, one frame each
/// (emscripten's main loop, on requestAnimationFrame), so the browser paces them and pauses them while
/// the page is hidden. Run does not come back: the page's ticks run the session on, and its end ends
/// the program with the session's status. What the caller holds on its stack while calling Run stays.
class AnimationFrameLoop final : public MainLoop {
public:
    [[noreturn]] void Run(Engine& engine, FrameSession& session) override;

private:
    static void Tick(void* self);

    SteppedMainLoop m_stepped;
};

}  // namespace engine
