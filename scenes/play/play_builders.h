#pragma once

namespace engine {
class Scene;
}
struct PlaySceneRefs;

// The parts of the play scene, one building step each.
void BuildPlayWorld(engine::Scene& scene, PlaySceneRefs& refs);    // the camera and its boxes
void BuildPlaySky(engine::Scene& scene, PlaySceneRefs& refs);      // sky, clouds, fireworks
void BuildPlayCarpets(engine::Scene& scene, PlaySceneRefs& refs);  // the carpet field and Pello
void BuildPlayHud(engine::Scene& scene, PlaySceneRefs& refs);      // score, gauge, pause button
void BuildPlayScreens(engine::Scene& scene, PlaySceneRefs& refs);  // home, pause, result, loading, banner
