#pragma once

namespace engine {
class Scene;
}
class Player;
struct PlaySceneRefs;

/// Pello: his physics body and box, his rig, the double-jump marker and his effects, wired to the
/// carpet field and the camera already in `refs`. The HUD's gauge is wired when the HUD exists.
Player& BuildPello(engine::Scene& scene, const PlaySceneRefs& refs);
