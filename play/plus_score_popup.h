#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// The "+3" shown over Pello after a double-jump landing: a golden "+3" that pops up over a flash of
/// rays, rises and fades. A skeleton whose clip "animation" is played once; it starts hidden and
/// ends invisible.
engine::GameObject& MakePlusScorePopup(engine::Scene& scene);
