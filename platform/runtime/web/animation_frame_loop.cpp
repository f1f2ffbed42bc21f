#include "platform/runtime/private/animation_frame_loop.h"

#include <emscripten.h>

#include <chrono>
#include <utility>

#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"

namespace engine {

namespace {
// A fixed-step run's frames in one tick: well within an animation frame, so the page keeps drawing and
// hearing its events and answers in between.
constexpr auto kUnpacedTickBudget = std::chrono::milliseconds(10);
bool g_quitAsked = false;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void engine_quit() {
    g_quitAsked = true;
}

void AnimationFrameLoop::Run(Engine& engine, FrameSession& session) {
    m_engine = &engine;
    m_stepped.Run(engine, session);
    // A rate of 0 ticks on the page's animation frames. Simulating an endless loop leaves Run by unwinding
    // the browser's call stack without running a destructor, so the caller's frames keep what they hold.
    emscripten_set_main_loop_arg(&AnimationFrameLoop::Tick, this, 0, /*simulate_infinite_loop=*/true);
    __builtin_unreachable();
}

void AnimationFrameLoop::Tick(void* self) {
    auto& loop = *static_cast<AnimationFrameLoop*>(self);
    if (std::exchange(g_quitAsked, false)) loop.m_engine->Quit();
    const EngineOptions& options = loop.m_engine->options();
    const bool unpaced = options.fixedDeltaTime && !options.paceFixedStep;
    const auto end = std::chrono::steady_clock::now() + kUnpacedTickBudget;
    while (loop.m_stepped.Step()) {
        if (!unpaced || loop.m_stepped.holding() || std::chrono::steady_clock::now() >= end) return;
    }
    emscripten_cancel_main_loop();
    // The saves are written by now (the session's end waits for them); the page hears the status.
    emscripten_force_exit(loop.m_stepped.exitStatus());
}

}  // namespace engine
