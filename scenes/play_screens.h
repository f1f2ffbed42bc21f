#pragma once

namespace engine {
class Scene;
}
class PlayScene;

/// The play scene's screens on a canvas of their own, each built by its screen's builder and wired to
/// the others and to the play flow's controller: the home, tip, pause, settings (with the credits), result,
/// share, leaderboard and more-games screens, the banner popup and the loading cover. Later ones are drawn
/// over earlier ones.
void BuildPlayScreens(engine::Scene& scene, PlayScene& play);
