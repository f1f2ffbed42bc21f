#include "app/autoplay_bot.h"

#include <string_view>
#include <vector>

#include "base/services/net_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/native/alert_dialog.h"
#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_system.h"
#include "play/play_scene.h"
#include "play/player.h"
#include "screens/banner/game_banner_popup.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/result/game_over_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/scroll_view.h"

namespace {
// Buttons the bot presses when it sees them, most urgent first: an advertisement's close, then
// the result screen's restart, then the home screen's start.
const char* const kScreenButtons[] = {"CLOSE", "RESTART", "START"};
// A jump tap lands in the middle of the screen, well away from every button of the HUD.
constexpr float kTapHeightFraction = 0.45f;
// After a jump the bot lets go for a moment, as a finger would.
constexpr int kFramesBetweenJumps = 6;
// Where the advisor never sees a good moment, waiting on would stand still forever: after this much
// game time on one carpet the bot jumps anyway, and the run goes on or ends.
constexpr float kPatienceSeconds = 5.0f;
// A slip taps this many frames after the good moment, long enough to land on a side box or miss.
constexpr int kSlipFramesMin = 10, kSlipFramesMax = 30;

bool IsStandingOnACarpet(const PlayScene& play) {
    const Player* player = play.m_player;
    if (!player || !player->currentCarpet()) return false;
    const CustomEnum::PlayerState state = player->GetPlayerState();
    return state == CustomEnum::PlayerState::IDLE || state == CustomEnum::PlayerState::INCLINE;
}
// The longest the bot waits for the banner popup or the more-games list, in seconds of real time.
constexpr float kPromotionPatienceSeconds = 20;
// Down the list and back up, one wheel notch at a time, a moment apart.
constexpr int kScrollSteps = 4;
constexpr float kSecondsPerScroll = 0.5f;
// Long enough for a popup's motion to end.
constexpr float kSettleSeconds = 1;
// The longest the bot keeps trying to close a promotion, in seconds of real time; one that stays open
// is then left to the round of the screen's buttons.
constexpr float kClosePatienceSeconds = 5;
}  // namespace

void AutoplayBot::Update() {
    engine::Engine& e = engine();
    if (m_cooldownFrames > 0) {
        --m_cooldownFrames;
        return;
    }
    PlayScene* play = PlayScene::Instance();
    bool playing = play && play->GetPlayState() == CustomEnum::PlayState::PLAY;
    if (playing) {
        m_waited = 0;
        m_standingSeconds = IsStandingOnACarpet(*play) ? m_standingSeconds + e.time().deltaTime() : 0;
        const bool outOfPatience = m_standingSeconds >= kPatienceSeconds;
        bool tap = outOfPatience;
        if (m_slipFrames > 0) {
            tap = tap || --m_slipFrames == 0;
        } else if (shouldJump && shouldJump()) {
            if (slipOdds > 0 && engine::UniformBelow(m_slips, uint64_t(slipOdds)) == 0)
                m_slipFrames =
                    kSlipFramesMin + int(engine::UniformBelow(m_slips, kSlipFramesMax - kSlipFramesMin + 1));
            else
                tap = true;
        }
        if (e.alerts().openCount() == 0 && tap) {
            m_slipFrames = 0;
            const engine::Vector2 point{e.graphics().width() * 0.5f,
                                        e.graphics().height() * kTapHeightFraction};
            // A popup over the play (a slow server's banner) takes the tap: a player closes it first.
            if (e.ui().IsPointerOverUI(point))
                Close();
            else
                TapAt(point);
            m_cooldownFrames = kFramesBetweenJumps;
            m_standingSeconds = 0;
        }
        return;
    }
    // An alert (an advertisement that could not be shown) is acknowledged like any other screen.
    m_waited += e.time().unscaledDeltaTime();
    if (m_waited < reactionSeconds) return;
    if (e.alerts().openCount() > 0) {
        e.alerts().PressTop(true);
        m_waited = 0;
        return;
    }
    if (play && (VisitOurGames(*play) || WaitingForBanner(*play))) return;
    for (const char* name : kScreenButtons)
        if ((restartAllowed || std::string_view(name) != "RESTART") && Press(name)) {
            m_waited = 0;
            m_cooldownFrames = 2;
            return;
        }
}

bool AutoplayBot::WaitingForBanner(PlayScene& play) {
    if (m_bannerSettled || play.GetPlayState() != CustomEnum::PlayState::HOME || !play.m_gameBannerPopup)
        return false;
    GameBannerPopup& banner = *play.m_gameBannerPopup;
    const float dt = engine().time().unscaledDeltaTime();
    if (banner.m_popupCurve->gameObject().activeInHierarchy()) {
        // Shown: the bot looks at it until its motion has ended, then closes it.
        m_bannerShownFor += dt;
        if (m_bannerShownFor >= kSettleSeconds && !m_bannerClosing) m_bannerClosing = Close();
        if (m_bannerShownFor < kSettleSeconds + kClosePatienceSeconds) return true;
    } else {
        // The feed and its picture still on their way, or the popup closing: a curious player waits.
        m_bannerWait += dt;
        const bool pending = banner.gameObject().activeSelf() || NetManager::Instance().waitingCount() > 0;
        if (pending && m_bannerWait < kPromotionPatienceSeconds) return true;
    }
    m_bannerSettled = true;
    return false;
}

bool AutoplayBot::VisitOurGames(PlayScene& play) {
    OurGamesUI* ourGames = play.m_gameOverUI ? play.m_gameOverUI->m_ourGameUI : nullptr;
    if (!ourGames || m_visit == Visit::Done) return false;
    const float dt = engine().time().unscaledDeltaTime();
    switch (m_visit) {
        case Visit::None:
            // The result panel rises first: the bot looks at it a moment, and restarts nothing meanwhile,
            // before it reaches for the button.
            if (!play.resultOpened()) return false;
            m_visitTime += dt;
            if (m_visitTime < kSettleSeconds) return true;
            if (!Press("OURGAMES")) {
                if (m_visitTime < kSettleSeconds + kClosePatienceSeconds) return true;
                m_visit = Visit::Done;  // out of reach: the result screen goes on without the visit
                return false;
            }
            m_visit = Visit::Opening;
            m_visitTime = 0;
            return true;
        case Visit::Opening:
            m_visitTime += dt;
            if (!ourGames->gameObject().activeSelf()) {
                // Not open yet (the tap lands next frame), or closed again: the list could not be loaded.
                if (m_visitTime < kSecondsPerScroll) return true;
                m_visit = Visit::Done;
                return false;
            }
            if (ourGames->m_ourGamesObj->activeSelf()) {
                m_visit = Visit::Browsing;
                m_visitTime = 0;
                m_scrolls = 0;
            } else if (!ourGames->isListLoading() || m_visitTime > kPromotionPatienceSeconds) {
                Press("CLOSE");  // no list (timed out): the screen's own close button
                m_visit = Visit::Closing;
            }
            return true;
        case Visit::Browsing:
            m_visitTime += dt;
            if (m_visitTime < kSecondsPerScroll) return true;
            if (m_scrolls < 2 * kScrollSteps) {
                // Down the list, then back up: a wheel turned towards the player scrolls down.
                engine().input().InjectScroll(m_scrolls < kScrollSteps ? -1.0f : 1.0f);
                ++m_scrolls;
                m_visitTime = 0;
            } else if (Close() || m_visitTime > kSecondsPerScroll + kClosePatienceSeconds) {
                m_visit = Visit::Closing;
                m_visitTime = 0;
            }
            return true;
        case Visit::Closing:
            m_visitTime += dt;
            if (ourGames->gameObject().activeSelf() && m_visitTime < kClosePatienceSeconds) return true;
            m_visit = Visit::Done;
            return false;
        case Visit::Done:
            break;
    }
    return false;
}

bool AutoplayBot::Press(const std::string& name) {
    engine::Engine& e = engine();
    m_buttons.clear();  // kept between calls, so a search allocates only the first time
    e.world().FindObjectsOfType(m_buttons);
    for (engine::UIButton* button : m_buttons) {
        if (button->buttonName != name || !button->interactable) continue;
        auto* rt = button->gameObject().GetComponent<engine::RectTransform>();
        if (!rt) continue;
        engine::Rect r = rt->rect();
        engine::Vector2 centre = rt->localToCanvas().Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= e.graphics().width() &&
                              centre.y <= e.graphics().height();
        if (!onScreen || e.ui().ButtonAt(centre) != button) continue;  // still off screen, or behind another
        TapAt(centre);
        return true;
    }
    return false;
}

bool AutoplayBot::Close() {
    if (Press("CLOSE")) return true;
    // A close button out of reach of a tap may still answer the back key, as it would a player's.
    const engine::UIButton* back = engine().ui().BackButton();
    if (!back || back->buttonName != "CLOSE") return false;
    engine().input().InjectKeyDown(engine::Key::Escape);
    engine().input().InjectKeyUp(engine::Key::Escape);
    return true;
}

void AutoplayBot::TapAt(engine::Vector2 point) {
    engine().input().InjectTap(point, 0);
    ++m_taps;
}
