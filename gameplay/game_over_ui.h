/*
 * Declares a result screen that counts its showings and remembers whether the latest one was a
 * best score.
 */
#pragma once
#include <string>

#include "platform/scene/component.h"

/// The result screen.
class GameOverUI : public engine::Component {
public:
    void ShowGameOverUI(const std::string& score, bool isBest);
    int shownCount() const { return m_shown; }
    bool lastIsBest() const { return m_lastIsBest; }

private:
    int m_shown = 0;
    bool m_lastIsBest = false;
};
