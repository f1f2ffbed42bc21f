#include "replay/replay_session.h"

#include "base/game_manager.h"
#include "play/run_tape.h"
#include "scenes/scene_names.h"

void ReplaySession::Play(std::vector<replay::Replay> runs) {
    m_runs = std::move(runs);
    m_results.clear();
    m_finished = m_runs.empty();
    if (!m_finished) RunTape::Instance().PlayReplay(m_runs.front(), false);
}

void ReplaySession::LateUpdate() {
    // The next run's scene is asked for until the fader takes the change.
    if (m_loadPending && GameManager::Instance().ChangeScene(scene_names::kPlay)) m_loadPending = false;
    RunTape& tape = RunTape::Instance();
    if (m_finished || !tape.replayFinished()) return;
    m_results.push_back({tape.replayEnding(), tape.replayError()});
    if (!m_results.back().error.empty() || m_results.size() == m_runs.size()) {
        m_finished = true;
        return;
    }
    // The next run comes to life in a play scene of its own, as a restart would load it.
    tape.PlayReplay(m_runs[m_results.size()], false);
    m_loadPending = !GameManager::Instance().ChangeScene(scene_names::kPlay);
}

bool ReplaySession::ok() const {
    return m_finished && m_results.size() == m_runs.size() && FirstError().empty();
}

std::string ReplaySession::FirstError() const {
    for (size_t i = 0; i < m_results.size(); ++i)
        if (!m_results[i].error.empty()) return "run " + std::to_string(i + 1) + ": " + m_results[i].error;
    return {};
}

uint64_t ReplaySession::EndingsHash() const {
    std::vector<replay::Ending> endings;
    for (const Result& r : m_results) endings.push_back(r.ending);
    return replay::EndingsHash(endings);
}
