#pragma once
#include <string>

#include "platform/scene/component.h"

namespace engine {
class UIText;
}

/// The in-play display: score, best score, pause button, double-jump screen.
class PlayPanel : public engine::Component {
public:
    engine::UIText* m_scoreText = nullptr;  // set in the scene

    void ShowUI();
    void SetScore(const std::string& score);
    void SetIsDoubleJumpScreen(bool on) { m_isDoubleJumpScreen = on; }
    bool IsDoubleJumpScreen() const { return m_isDoubleJumpScreen; }

private:
    bool m_isDoubleJumpScreen = false;
};
