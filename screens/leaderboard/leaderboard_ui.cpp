/*
 * Fills the leaderboard popup and opens it. ShowLeaderboardUI goes through the social manager,
 * whose callback leads to FillAndOpen; that reads the online service if one is configured and the
 * social manager's own scores otherwise. Both paths write the same labels and end in ShowRows,
 * which spreads the lines over the rows built with the screen.
 */
#include "screens/leaderboard/leaderboard_ui.h"

#include <optional>

#include "base/config.h"
#include "base/game_manager.h"
#include "base/replace_all.h"
#include "base/services/online_leaderboard.h"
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
    if (OnlineLeaderboard::IsConfigured())
        FillFromService();
    else
        FillFromDevice();
    // Asked at each opening, which also brings back a button hidden by an earlier press. The first
    // test matters because calling an empty std::function throws.
    m_watchObj->SetActive(m_canWatch && m_canWatch());
    // The layer is activated before the popup inside it starts to open.
    m_layerObj->SetActive(true);
    m_popupCurve->ShowPopup();
}

void LeaderboardUI::FillFromDevice() {
    const SocialManager& social = SocialManager::Instance();
    const std::optional<int64_t> best = social.bestScore(Config::LEADERBOARD_STRING);
    const std::vector<int64_t> recent = social.recentScores(Config::LEADERBOARD_STRING);
    GameManager& manager = GameManager::Instance();
    m_rowsCaption->SetText(manager.GetScreenText("recent_scores"));
    m_bestCaption->SetText(manager.GetScreenText("your_best"));
    m_noScoresObj->SetActive(!best);
    m_bestText->gameObject().SetActive(best.has_value());
    if (best) m_bestText->SetText(std::to_string(*best));
    std::vector<RowText> rows;
    rows.reserve(recent.size());
    // Ties are all highlighted: with a best of 120 and recent runs of 120, 80 and 120, the first
    // and third rows take the best's colour. Without a best none does.
    for (int64_t score : recent) rows.push_back({std::to_string(score), best && score == *best});
    ShowRows(rows);
}

void LeaderboardUI::FillFromService() {
    const OnlineLeaderboard& online = OnlineLeaderboard::Instance();
    const std::vector<LeaderboardEntry>& top = online.topScores();
    const std::optional<LeaderboardStanding>& standing = online.standing();
    // Null when there is no standing, or a standing without a best score.
    const int64_t* best = standing && standing->best ? &*standing->best : nullptr;
    GameManager& manager = GameManager::Instance();
    m_rowsCaption->SetText(manager.GetScreenText("top_scores"));
    m_noScoresObj->SetActive(top.empty());
    m_bestText->gameObject().SetActive(!top.empty());
    // The board can hold other players' scores while this player has none; the dash stands for
    // that.
    m_bestText->SetText(best ? std::to_string(*best) : "-");
    std::string caption = manager.GetScreenText(standing && standing->rank ? "your_best_rank" : "your_best");
    // The ranked caption was chosen on this same condition, so its placeholders are filled here:
    // {0} with the rank, {1} with the number of players.
    if (standing && standing->rank) {
        ReplaceAll(caption, "{0}", std::to_string(*standing->rank));
        ReplaceAll(caption, "{1}", std::to_string(standing->players));
    }
    m_bestCaption->SetText(caption);
    std::vector<RowText> rows;
    rows.reserve(top.size());
    // A line reads like "#3   1500", and the player's own entries are highlighted.
    for (const LeaderboardEntry& entry : top)
        rows.push_back({"#" + std::to_string(entry.rank) + "   " + std::to_string(entry.score), entry.mine});
    ShowRows(rows);
}

void LeaderboardUI::ShowRows(const std::vector<RowText>& rows) {
    for (size_t i = 0; i < m_recentRows.size(); ++i) {
        const Row& row = m_recentRows[i];
        row.obj->SetActive(i < rows.size());
        // Must come before the reads of rows[i], which would run past the end. With five rows and
        // two texts, rows 2 to 4 are hidden and skipped.
        if (i >= rows.size()) continue;
        row.text->SetText(rows[i].text);
        row.text->color = rows[i].highlighted ? BEST_COLOR : m_rowColor;
    }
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
