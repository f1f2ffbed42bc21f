#pragma once

namespace engine {

class Scene;

/// A module that takes part in the frame (physics, audio) without being a component.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Once a frame, after input and before the fixed steps, with the frame's real time.
    virtual void BeginFrame(float) {}
    /// Each fixed step of game time.
    virtual void FixedStep(float) {}
    /// A scene and its objects are about to be destroyed.
    virtual void SceneUnloading(Scene&) {}
};

}  // namespace engine
