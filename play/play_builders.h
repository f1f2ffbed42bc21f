#pragma once

namespace engine {
class Scene;
}
class PlayScene;

// The parts of the play scene, one building step each. Each step fills the fields of the play scene's
// controller that refer to what it builds, as an editor's references would, and finds there what the
// steps before it built.

/// The camera with its play camera and game-over boxes.
void BuildPlayWorld(engine::Scene& scene, PlayScene& play);
/// The sky, the clouds and the firework spawner, following the camera.
void BuildPlaySky(engine::Scene& scene, PlayScene& play);
/// The carpet field and Pello.
void BuildPlayCarpets(engine::Scene& scene, PlayScene& play);
/// The score, the potion gauge, the pause button, the double-jump screen, the +3 popup and the first
/// run's hint.
void BuildPlayHud(engine::Scene& scene, PlayScene& play);
