#include "platform/runtime/private/animation_frame_loop.h"

#include <emscripten.h>

namespace engine {

void AnimationFrameLoop::Run(Engine& engine, FrameSession& session) {
    m_stepped.Run(engine, session);
    // A rate of 0 ticks on the page's animation frames. Simulating an endless loop leaves Run by unwinding
    // the browser's call stack without running a destructor, so the caller's frames keep what they hold.
    emscripten_set_main_loop_arg(&AnimationFrameLoop::Tick, this, 0, /*simulate_infinite_loop=*/true);
    __builtin_unreachable();
}

void AnimationFrameLoop::Tick(void* self) {
    auto& loop = *static_cast<AnimationFrameLoop*>(self);
    if (loop.m_stepped.Step()) return;
    emscripten_cancel_main_loop();
    // The saves are written by now (the session's end waits for them); the page hears the status.
    emscripten_force_exit(loop.m_stepped.exitStatus());
}

}  // namespace engine
