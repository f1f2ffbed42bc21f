#pragma once
#include <array>
#include <string>

#include "platform/scene/component.h"

namespace engine {
struct Sprite;
class UIImage;
}  // namespace engine
class ScoreUI;

/// The in-play HUD panel: the score labels, the pause button and the double-jump screen, a glow
/// round the screen's edges that shimmers while a double jump is armed (and holds still on a calm screen).
class PlayPanel : public engine::Component {
public:
    ScoreUI* m_scoreUI = nullptr;                             // set in the scene
    std::array<const engine::Sprite*, 2> m_djScreenSprite{};  // set in the scene
    engine::UIImage* m_djScreenImage = nullptr;               // set in the scene

    /// The play flow shows the panel on entering PLAY and hides its object at GAMEOVER.
    void ShowUI();
    void SetScore(const std::string& score);
    /// Called by the panel's buttons with their names.
    void OnTouchButton(const std::string& name);

    bool IsDoubleJumpScreen() const { return m_isDoubleJumpScreen; }
    /// On shows the screen with its first frame at once and alternates the frames; off hides it.
    void SetIsDoubleJumpScreen(bool value);

protected:
    void Start() override;

private:
    engine::Routine CDoulbeJumpScreen();

    bool m_isDoubleJumpScreen = false;
    engine::RoutineHandle m_djScreenRoutine;
};
