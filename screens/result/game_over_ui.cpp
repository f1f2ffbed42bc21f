/*
 * Fills the result screen from a finished run and routes its buttons to the share, leaderboard and
 * more-games screens or back into play. The score arrives as text and is shown as given; its
 * number serves only to look up the player's standing. Opening also switches the music, so one
 * call does the whole change to the result state.
 */
#include "screens/result/game_over_ui.h"

#include <optional>

#include "base/fade_in_out.h"
#include "base/game_manager.h"
#include "base/safe_int.h"
#include "base/services/firebase_manager.h"
#include "base/services/social_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_text.h"
#include "screens/leaderboard/leaderboard_ui.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/share/share_ui.h"

using CustomEnum::Sound;

void GameOverUI::Start() {
    gameObject().SetActive(false);
}

void GameOverUI::ShowGameOverUI(const std::string& score, bool isBest) {
    gameObject().SetActive(true);
    m_titleObj[0]->SetActive(!isBest);
    m_titleObj[1]->SetActive(isBest);

    GameManager& manager = GameManager::Instance();
    manager.PlayBGM(CustomEnum::BGM::GAMEOVER, false, 0);
    if (isBest) {
        manager.PlaySound(Sound::RESULT_BEST_SCORE_LOOP, true);
        manager.PlaySound(Sound::RESULT_BEST_SCORE, false);
    } else {
        manager.PlaySound(Sound::RESULT_GAMEOVER, false);
    }

    int32_t n = 0;
    // Text that does not parse counts as 0 for the standing, while the label still shows the
    // original string.
    if (!CustomUtil::ParseInt32(score, n)) n = 0;
    // The play flow stores a new best before it opens the screen, so a new best shows in both labels.
    m_BestText->SetText(
        manager.GetScreenText("best_score", manager.GetData(CustomEnum::GameDataKey::BEST_SCORE)));
    m_scoreText->SetText(score);
    if (std::optional<std::string> percent = SocialManager::Instance().GetTopPercentPrecess(n)) {
        m_rankPerText->SetText(manager.GetScreenText("top_percent", *percent));
        m_rankPerText->color = GameManager::HexToColor("71deff");
    } else {
        m_rankPerText->SetText(manager.GetScreenText("top_percent", "??.??"));
        m_rankPerText->color = GameManager::HexToColor("808080");
    }
    m_gameOverObj->SetActive(true);
}

void GameOverUI::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(Sound::BTN_COMMON, false);
    // Stays null for RESTART and for unknown names, which therefore send no event.
    const char* eventName = nullptr;
    if (name == "SHARE") {
        // The shared score is read back from the label, so it matches what ShowGameOverUI last put
        // there.
        m_shareUI->ShowShareUI(true, m_scoreText->text());
        eventName = "result_bt_share";
    } else if (name == "RANK") {
        m_leaderboardUI->ShowLeaderboardUI();
        eventName = "result_bt_ranking";
    } else if (name == "RESTART") {
        GameManager::Instance().m_fadeInOut->StartFadeOut("PlayScene");
    } else if (name == "OURGAMES") {
        m_ourGameUI->ShowOurGamesUI();
        eventName = "result_bt_ourgames";
    }
    if (eventName) FirebaseManager::Instance().SendAnalytics("result", eventName, "button_click");
}
