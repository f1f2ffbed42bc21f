#pragma once

namespace engine {
class Scene;
}
class CarpetRoot;
class PlayCamera;
class Player;

/// Pello: his physics body and box, his rig, the double-jump marker and his effects, wired to the
/// carpet field and the camera. The HUD's gauge is wired when the HUD exists.
Player& BuildPello(engine::Scene& scene, CarpetRoot& carpetRoot, PlayCamera& playCamera);
