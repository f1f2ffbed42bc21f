#include "screens/leaderboard/leaderboard_ui.h"

#include <optional>

#include "base/config.h"
#include "base/game_manager.h"
#include "base/services/social_manager.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/game_object.h"
#include "platform/services/services.h"
#include "platform/ui/ui_text.h"
#include "widgets/popup_curve.h"

void LeaderboardUI::Start() {
    m_layerObj->SetActive(false);
}

void LeaderboardUI::ShowLeaderboardUI() {
    // The sign-in may answer after this screen has gone with its scene.
    engine::ComponentRef<LeaderboardUI> self(*this);
    SocialManager::Instance().OpenLeaderboard([self] {
        if (LeaderboardUI* screen = self.Get()) screen->FillAndOpen();
    });
}

void LeaderboardUI::FillAndOpen() {
    const SocialManager& social = SocialManager::Instance();
    const std::optional<int64_t> best = social.bestScore(Config::LEADERBOARD_STRING);
    const std::vector<int64_t> recent = social.recentScores(Config::LEADERBOARD_STRING);
    m_noScoresObj->SetActive(!best);
    m_bestText->gameObject().SetActive(best.has_value());
    if (best) m_bestText->SetText(std::to_string(*best));
    for (size_t i = 0; i < m_recentRows.size(); ++i) {
        const Row& row = m_recentRows[i];
        row.obj->SetActive(i < recent.size());
        if (i >= recent.size()) continue;
        row.text->SetText(std::to_string(recent[i]));
        row.text->color = best && recent[i] == *best ? BEST_COLOR : m_rowColor;
    }
    m_watchObj->SetActive(m_canWatch && m_canWatch());
    m_layerObj->SetActive(true);
    m_popupCurve->ShowPopup();
}

void LeaderboardUI::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "CLOSE") {
        m_popupCurve->ClosePopup();
    } else if (name == "WATCH" && m_onWatch) {
        m_watchObj->SetActive(false);  // pressed once: the play scene is on its way
        m_onWatch();
    }
}
