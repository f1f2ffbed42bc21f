#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "play/run_replay.h"

/// Plays a file's runs one after another on the game it is part of (a --replay launch, a check): each in
/// a play scene loaded afresh, steered by the run tape, and notes how each ended. It stops at the first
/// run that does not end as recorded. Put it on an object that outlives the scenes, before the first play
/// scene comes to life.
class ReplaySession : public engine::Component {
public:
    struct Result {
        replay::Ending ending;  ///< what the replay made
        std::string error;      ///< why it is not what was recorded; empty when it is
    };

    void Play(std::vector<replay::Replay> runs);
    /// Every run has ended, or one ended otherwise than recorded.
    bool finished() const { return m_finished; }
    /// The runs played so far, in order.
    const std::vector<Result>& results() const { return m_results; }
    /// Every run played ended as recorded.
    bool ok() const;
    /// The first run that did not end as recorded: "run N: <why>"; empty when none.
    std::string FirstError() const;
    /// The fingerprint of the runs' endings, the same for the same runs on every build.
    uint64_t EndingsHash() const;

protected:
    void LateUpdate() override;

private:
    std::vector<replay::Replay> m_runs;
    std::vector<Result> m_results;
    bool m_finished = true;
    bool m_loadPending = false;
};
