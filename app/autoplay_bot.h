#pragma once
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class UIButton;
}
class PlayScene;

/// A player that lives inside the game for demos and tests: it presses START, taps when a jump
/// would land, restarts from the result screen and closes advertisements, all through injected
/// touches like a real finger, pausing a moment before each press as a person would. It never stands
/// on one carpet for more than five seconds of game time. Like a curious player it looks at the
/// promotions once a launch: at the first home screen it waits for the banner popup and closes it, and
/// at the first result screen it opens the more-games list, scrolls through it and closes it, never
/// tapping anything that would leave the game. Each of these waits has its limit, and a close button
/// that no tap reaches gets the back key, so a session always goes on.
class AutoplayBot : public engine::Component {
public:
    /// Whether a tap now would make a good jump; the game's jump advisor.
    std::function<bool()> shouldJump;
    /// Seconds of real time between a screen appearing and the bot pressing on it.
    float reactionSeconds = 0.6f;
    /// Cleared when the session has played all the runs it was asked for: the result stays up.
    bool restartAllowed = true;
    /// Like a person the bot sometimes slips: about one good moment in this many it taps a little
    /// late instead (0: never). Without slips a run could climb for ever.
    int slipOdds = 150;
    /// Seeds the bot's own draws, which leave the game's random sequence alone. They are mapped as the
    /// shared generator's are, so a seed slips alike on every build.
    void SeedSlips(uint64_t seed) {
        std::seed_seq mixed{uint32_t(seed), uint32_t(seed >> 32)};
        m_slips.seed(mixed);
    }
    int taps() const { return m_taps; }
    /// Looking at the more-games list; a session waits for it before it ends.
    bool exploring() const { return m_visit != Visit::None && m_visit != Visit::Done; }

protected:
    void Update() override;

private:
    enum class Visit { None, Opening, Browsing, Closing, Done };
    /// The first home screen's banner: true while the bot should hold back its START.
    bool WaitingForBanner(PlayScene& play);
    /// The first result screen's look at the more-games list; true while it is busy with it.
    bool VisitOurGames(PlayScene& play);
    /// Taps the named button if it is shown and on top; true when it did.
    bool Press(const std::string& name);
    /// Closes the topmost popup by its CLOSE button, tapped or else by the back key; true when it did.
    bool Close();
    void TapAt(engine::Vector2 point);

    float m_waited = 0;
    float m_standingSeconds = 0;  // game time on the carpet Pello stands on, while playing
    int m_taps = 0;
    int m_cooldownFrames = 0;
    int m_slipFrames = 0;  // counting down to a late tap
    std::mt19937 m_slips;
    std::vector<engine::UIButton*> m_buttons;
    bool m_bannerSettled = false;
    float m_bannerWait = 0;
    float m_bannerShownFor = 0;
    bool m_bannerClosing = false;
    Visit m_visit = Visit::None;
    float m_visitTime = 0;
    int m_scrolls = 0;
};
