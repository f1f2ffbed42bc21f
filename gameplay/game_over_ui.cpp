/*
 * Activates the result screen and records the showing; the score text is ignored.
 */
#include "gameplay/game_over_ui.h"

#include "platform/scene/game_object.h"

void GameOverUI::ShowGameOverUI(const std::string&, bool isBest) {
    ++m_shown;
    m_lastIsBest = isBest;
    gameObject().SetActive(true);
}
