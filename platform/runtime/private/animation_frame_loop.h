#pragma once
#include "platform/runtime/main_loop.h"
#include "platform/runtime/private/stepped_main_loop.h"

namespace engine {

/// A browser page's loop: a stepped loop whose ticks are the page's animation frames (emscripten's main
/// loop, on requestAnimationFrame), so the browser paces them and pauses them while the page is hidden.
/// A tick runs the frames due by the wall clock (SteppedMainLoop); a fixed-step run that is not paced
/// runs frames until a few milliseconds have passed or an HTTP answer is awaited, then lets the page have
/// its turn. Run does not come back: the
/// page's ticks run the session on, and its end ends the program with the session's status. What the
/// caller holds on its stack while calling Run stays. The page may end the session as closing a desktop's
/// window does, with Module._engine_quit().
class AnimationFrameLoop final : public MainLoop {
public:
    [[noreturn]] void Run(Engine& engine, FrameSession& session) override;

private:
    static void Tick(void* self);

    Engine* m_engine = nullptr;
    SteppedMainLoop m_stepped;
};

}  // namespace engine
