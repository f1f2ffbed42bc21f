/*
 * Shows the stored best score and a zero when the component starts, then puts whatever text
 * SetScore is given into the score label.
 */
#include "play/score_ui.h"

#include "base/game_manager.h"
#include "platform/ui/ui_text.h"
#include "widgets/screen_text_label.h"

void ScoreUI::Start() {
    SetBestScore();
    m_scoreText->SetText("0");
}

void ScoreUI::SetScore(const std::string& score) {
    m_scoreText->SetText(score);
}

void ScoreUI::SetBestScore() {
    GameManager& manager = GameManager::Instance();
    ScreenTextLabel::Show(*m_bestText, "best_score", manager.GetData(CustomEnum::GameDataKey::BEST_SCORE));
}
