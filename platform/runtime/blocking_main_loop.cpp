/*
 * Runs and paces frames until the session declines one, then ends it without further pacing.
 */
#include "platform/runtime/private/blocking_main_loop.h"

#include "platform/runtime/private/frame_pacer.h"

namespace engine {

void BlockingMainLoop::Run(Engine& engine, FrameSession& session) {
    FramePacer pacer;
    while (session.Frame()) pacer.Pace(engine);
    session.End();
}

}  // namespace engine
