#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "server/leaderboard/replay_judge.h"

namespace leaderboard {

/// How long a run may be and how much replaying it may cost.
struct ReplayLimits {
    /// The longest run taken, in game seconds: half an hour, far beyond any run played so far.
    double maxRunSeconds = 30 * 60;
    /// The processor time one replay may take; a true run of the longest takes a fraction of it.
    double cpuSeconds = 5;
};

/// Reads the replay without playing it: the verdict when it is no replay of one run of this version, or
/// a run longer than `limits` allow; nothing when it may be played.
std::optional<Verdict> Precheck(std::string_view replay, const ReplayLimits& limits);

/// Replays runs in this process with the game's own simulation, one at a time (the game runs one engine
/// at a time), each within the limits.
class SimulationJudge final : public ReplayJudge {
public:
    explicit SimulationJudge(ReplayLimits limits) : m_limits(limits) {}
    Verdict Judge(std::string_view replay) override;

private:
    const ReplayLimits m_limits;
    std::mutex m_mutex;
};

}  // namespace leaderboard
