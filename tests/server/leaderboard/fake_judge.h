#pragma once
#include <atomic>
#include <string>
#include <string_view>

#include "server/leaderboard/replay_judge.h"

namespace leaderboard {

/// Judges "replays" that say what they are: "true 42 <anything>" plays to a score of 42; "false",
/// "unreadable", "long", "slow" and "down" give those verdicts. Counts the replays it was given.
class FakeJudge : public ReplayJudge {
public:
    Verdict Judge(std::string_view replay) override {
        ++judged;
        const std::string_view word = replay.substr(0, replay.find(' '));
        if (word == "true") return {Verdict::Kind::True, std::stoll(std::string(replay.substr(5))), ""};
        if (word == "false") return {Verdict::Kind::False, 0, "ended with 3 points, not 40"};
        if (word == "unreadable") return {Verdict::Kind::Unreadable, 0, "not a replay"};
        if (word == "long") return {Verdict::Kind::TooLong, 0, "longer than a run can be"};
        if (word == "slow") return {Verdict::Kind::OutOfTime, 0, "took too long to play"};
        return {Verdict::Kind::Unavailable, 0, "no replayer"};
    }
    std::atomic<int> judged{0};
};

}  // namespace leaderboard
