#include "app/run_recorder.h"

#include <algorithm>

#include "gameplay/play_scene.h"
#include "gameplay/player.h"
#include "platform/runtime/engine.h"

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

int RunRecorder::resultsShown() const {
    return int(std::count_if(m_runs.begin(), m_runs.end(), [](const Run& r) { return r.resultShown; }));
}

void RunRecorder::LateUpdate() {
    PlayScene* play = engine().FindObjectOfType<PlayScene>();
    if (!play) return;
    if (play != m_watchedScene) {  // a fresh load of the play scene: a new run
        m_watchedScene = play;
        m_lastState = CustomEnum::PlayState::NONE;
    }
    CustomEnum::PlayState state = play->GetPlayState();
    if (state != CustomEnum::PlayState::GAMEOVER) {
        m_lastScore = play->score();
        m_lastLandings = play->GetCarpetStep();
    }
    if (state == CustomEnum::PlayState::GAMEOVER && m_lastState != CustomEnum::PlayState::GAMEOVER) {
        m_runs.push_back({play->score(), play->GetCarpetStep(), DeathName(*play), false, false});
    }
    if (state == CustomEnum::PlayState::GAMEOVER && !m_runs.empty() && play->resultOpened() &&
        !m_runs.back().resultShown) {
        m_runs.back().resultShown = true;
        m_runs.back().isBest = play->resultIsBest();
    }
    m_lastState = state;
}
