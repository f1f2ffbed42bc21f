#include "platform/runtime/blocking_main_loop.h"

#include "platform/runtime/frame_pacer.h"

namespace engine {

void BlockingMainLoop::Run(Engine& engine, FrameSession& session) {
    FramePacer pacer;
    while (session.Frame()) pacer.Pace(engine);
    session.End();
}

}  // namespace engine
