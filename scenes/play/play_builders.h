#pragma once

namespace engine {
class Camera;
class Scene;
}  // namespace engine
class PlayCamera;
class PlayScene;

// The parts of the play scene, one building step each. Each step fills the fields of the play scene's
// controller that refer to what it builds, as an editor's references would.

/// The camera with its play camera and game-over boxes.
PlayCamera& BuildPlayWorld(engine::Scene& scene);
/// The sky, the clouds and the firework spawner.
void BuildPlaySky(engine::Scene& scene, PlayScene& play, engine::Camera& camera);
/// The carpet field and Pello.
void BuildPlayCarpets(engine::Scene& scene, PlayScene& play, PlayCamera& playCamera);
/// The score, the potion gauge, the pause button, the double-jump screen and the +3 popup.
void BuildPlayHud(engine::Scene& scene, PlayScene& play, engine::Camera& camera);
/// The home, tip, pause, result, share and more-games screens, the loading cover and the banner popup.
void BuildPlayScreens(engine::Scene& scene, PlayScene& play);
