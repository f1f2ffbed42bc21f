/*
 * Watches the play scene once per frame and turns what it sees into a list of runs and counts of
 * results and banners shown. It works by comparing each frame with the one before: a change into a
 * state is counted, staying in it is not. The remembered flags therefore have to be updated at the
 * end of each check and reset when a scene is loaded.
 */
#include "app/run_recorder.h"

#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "play/play_scene.h"
#include "play/player.h"
#include "screens/banner/game_banner_popup.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/result/game_over_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/scroll_view.h"

namespace {
std::string DeathName(const PlayScene& play) {
    if (!play.m_player) return "unknown";
    switch (play.m_player->deathCause()) {
        case Player::DeathCause::CarpetHit:
            return "carpet";
        case Player::DeathCause::FellBelow:
            return "fall";
        case Player::DeathCause::ThrownOff:
            return "side";
        case Player::DeathCause::None:
            break;
    }
    return "unknown";
}
}  // namespace

void RunRecorder::LateUpdate() {
    // The controller is looked up once per scene load, not searched for on every frame.
    const int64_t loads = engine().scenes().activationCount();
    // The cached scene pointer is renewed here before anything below uses it, so a load never
    // leaves the old scene's pointer in use.
    if (loads != m_sceneLoads) {
        m_sceneLoads = loads;
        m_play = PlayScene::Instance();
        m_lastState = CustomEnum::PlayState::NONE;  // a fresh load of the play scene: a new run
        m_bannerWasOpen = m_ourGamesWasOpen = m_ourGamesListWasShown = false;
    }
    if (!m_play) return;
    WatchPromotions();
    PlayScene* play = m_play;
    CustomEnum::PlayState state = play->GetPlayState();
    // These keep the values of the last frame before the game over; the run's own entry reads the
    // scene again.
    if (state != CustomEnum::PlayState::GAMEOVER) {
        m_lastScore = play->score();
        m_lastLandings = play->GetCarpetStep();
    }
    // Only the frame that enters GAMEOVER adds a run. Its two result flags start false, as the
    // result may open on a later frame.
    if (state == CustomEnum::PlayState::GAMEOVER && m_lastState != CustomEnum::PlayState::GAMEOVER) {
        m_runs.Add({play->score(), play->GetCarpetStep(), DeathName(*play), false, false});
    }
    // The check for an empty list protects back(), and resultShown makes each run's result count
    // once however long it stays open.
    if (state == CustomEnum::PlayState::GAMEOVER && !runs().empty() && play->resultOpened() &&
        !runs().back().resultShown) {
        m_runs.back().resultShown = true;
        m_runs.back().isBest = play->resultIsBest();
        ++m_resultsShown;
    }
    m_lastState = state;
}

// Needs m_play to be set, which LateUpdate checks before the call.
void RunRecorder::WatchPromotions() {
    if (GameBannerPopup* banner = m_play->m_gameBannerPopup; banner && banner->m_popupCurve) {
        const bool open = banner->m_popupCurve->gameObject().activeInHierarchy();
        if (open && !m_bannerWasOpen) ++m_bannersShown;
        m_bannerWasOpen = open;
    }
    OurGamesUI* ourGames = m_play->m_gameOverUI ? m_play->m_gameOverUI->m_ourGameUI : nullptr;
    if (!ourGames || !ourGames->m_ourGamesObj) return;
    const bool open = ourGames->gameObject().activeSelf();
    // Clears the number from an earlier opening, so closing the screen before its list appears
    // leaves 0.
    if (open && !m_ourGamesWasOpen) m_ourGamesListed = 0;  // a new opening
    const bool listShown = open && ourGames->m_ourGamesObj->activeSelf();
    // Children are counted once, on the frame the list becomes visible; entries added while it
    // stays visible are not included.
    if (listShown && !m_ourGamesListWasShown) m_ourGamesListed = ourGames->m_gameScrollView->GetChildCount();
    m_ourGamesWasOpen = open;
    m_ourGamesListWasShown = listShown;
}
