#include "app/autoplay_bot.h"

#include <string_view>
#include <vector>

#include "gameplay/play_scene.h"
#include "gameplay/player.h"
#include "platform/native/alert_dialog.h"
#include "platform/runtime/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"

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
}  // namespace

void AutoplayBot::Update() {
    engine::Engine& e = engine();
    if (m_cooldownFrames > 0) {
        --m_cooldownFrames;
        return;
    }
    PlayScene* play = e.FindObjectOfType<PlayScene>();
    bool playing = play && play->GetPlayState() == CustomEnum::PlayState::PLAY;
    if (playing) {
        m_waited = 0;
        m_standingSeconds = IsStandingOnACarpet(*play) ? m_standingSeconds + e.time().deltaTime() : 0;
        const bool outOfPatience = m_standingSeconds >= kPatienceSeconds;
        bool tap = outOfPatience;
        if (m_slipFrames > 0) {
            tap = tap || --m_slipFrames == 0;
        } else if (shouldJump && shouldJump()) {
            if (slipOdds > 0 && std::uniform_int_distribution<int>(0, slipOdds - 1)(m_slips) == 0)
                m_slipFrames = std::uniform_int_distribution<int>(kSlipFramesMin, kSlipFramesMax)(m_slips);
            else
                tap = true;
        }
        if (e.alerts().openCount() == 0 && tap) {
            m_slipFrames = 0;
            TapAt({e.graphics().width() * 0.5f, e.graphics().height() * kTapHeightFraction});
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
    for (const char* name : kScreenButtons)
        if ((restartAllowed || std::string_view(name) != "RESTART") && Press(name)) {
            m_waited = 0;
            m_cooldownFrames = 2;
            return;
        }
}

bool AutoplayBot::Press(const std::string& name) {
    engine::Engine& e = engine();
    m_buttons.clear();  // kept between calls, so a search allocates only the first time
    e.FindObjectsOfType(m_buttons);
    for (engine::UIButton* button : m_buttons) {
        if (button->buttonName != name || !button->interactable) continue;
        auto* rt = button->gameObject().GetComponent<engine::RectTransform>();
        if (!rt) continue;
        engine::Rect r = rt->rect();
        engine::Vector2 centre = rt->localToCanvas().Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        if (e.ui().ButtonAt(centre) != button) continue;  // hidden behind another screen, or still off screen
        TapAt(centre);
        return true;
    }
    return false;
}

void AutoplayBot::TapAt(engine::Vector2 point) {
    engine().input().InjectTap(point, 0);
    ++m_taps;
}
