#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The two fireworks of the night sky, as templates for the spawner's pools. Both rise on a short
// trail and burst where they were placed, a little under half a second after being set off.
engine::GameObject& MakeSparkFirework(engine::Scene& scene);  // a round burst of sparks that crackles
engine::GameObject& MakeStarFirework(engine::Scene& scene);   // a burst of spinning stars with a ring
