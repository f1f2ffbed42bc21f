/*
 * Activates the in-play panel and writes the score, which is dropped when no text is set.
 */
#include "gameplay/play_panel.h"

#include "platform/scene/game_object.h"
#include "platform/ui/ui_text.h"

void PlayPanel::ShowUI() { gameObject().SetActive(true); }

void PlayPanel::SetScore(const std::string& score) {
    if (m_scoreText) m_scoreText->SetText(score);
}
