#pragma once
#include "platform/runtime/main_loop.h"

namespace engine {

/// The desktop's loop: runs every frame of the session in Run, each paced by a FramePacer.
class BlockingMainLoop final : public MainLoop {
public:
    void Run(Engine& engine, FrameSession& session) override;
};

}  // namespace engine
