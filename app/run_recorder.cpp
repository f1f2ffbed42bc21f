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
    // The controller is looked up once per scene load, not searched for on every frame.
    const size_t loads = engine().scenes().activatedScenes().size();
    if (loads != m_sceneLoads) {
        m_sceneLoads = loads;
        m_play = engine().FindObjectOfType<PlayScene>();
        m_lastState = CustomEnum::PlayState::NONE;  // a fresh load of the play scene: a new run
    }
    if (!m_play) return;
    PlayScene* play = m_play;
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
