#pragma once
#include <memory>

namespace engine {
class GameObject;
class Scene;
struct SkeletonData;
}  // namespace engine

/// One carpet of the column, its origin on the top surface Pello stands on: the picture (a rig of
/// `rig`), the one-way landing capsule tagged "CARPET", the two deadly side boxes, the potion with its
/// trigger, and the landing, potion, appearance and flying-away effects.
engine::GameObject& MakeCarpet(engine::Scene& scene, const std::shared_ptr<const engine::SkeletonData>& rig);
