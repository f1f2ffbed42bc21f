#pragma once

namespace engine {

/// A subsystem that takes part in the frame (physics, the HTTP client) without being a component. The
/// engine calls its systems in a fixed order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Once a frame, after input and before the fixed steps, with the frame's real time.
    virtual void BeginFrame(float) {}
    /// Each fixed step of game time.
    virtual void FixedStep(float) {}
};

}  // namespace engine
