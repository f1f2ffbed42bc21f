/*
 * Decides whether a submitted replay may be played, then plays it and turns the outcome into a
 * verdict. Decoding and the length check sit in one helper that both entry points use, so Precheck
 * and Judge refuse alike under equal limits. Only Judge goes on to the simulation, which it enters
 * under a mutex.
 */
#include "server/leaderboard/simulation_judge.h"

#include <cmath>
#include <span>

#include "play/run_replay.h"
#include "replay/replay_check.h"

namespace leaderboard {

namespace {

std::span<const uint8_t> Bytes(std::string_view replay) {
    return {reinterpret_cast<const uint8_t*>(replay.data()), replay.size()};
}

/// The frames a run of `seconds` takes at the replay's step; none for a step no game runs at.
std::optional<uint32_t> FramesIn(double seconds, double frameSeconds) {
    // Written as a negation so that NaN, which is not greater than 0 either, is refused along with
    // zero and negative steps.
    if (!(frameSeconds > 0) || !std::isfinite(frameSeconds)) return std::nullopt;
    // 1800 seconds at a step of 0.25 make 7200 frames; the cap keeps a tiny step from overflowing
    // the cast.
    return uint32_t(std::min(seconds / frameSeconds, double(UINT32_MAX)));
}

std::optional<Verdict> Decoded(std::string_view replay, const ReplayLimits& limits, replay::Replay& run) {
    std::string why;
    std::optional<std::vector<replay::Replay>> runs = replay::Decode(Bytes(replay), why);
    if (!runs) return Verdict{Verdict::Kind::Unreadable, 0, "not a replay of this game: " + why};
    if (runs->size() != 1)
        return Verdict{Verdict::Kind::Unreadable, 0,
                       "a replay of one run is taken, not of " + std::to_string(runs->size())};
    run = std::move(runs->front());
    const std::optional<uint32_t> maxFrames = FramesIn(limits.maxRunSeconds, run.start.frameSeconds);
    if (!maxFrames) return Verdict{Verdict::Kind::Unreadable, 0, "the replay's frame step is not a real one"};
    // The count is the one the replay states about itself, so this costs no playing.
    if (run.ending.frames > *maxFrames)
        return Verdict{Verdict::Kind::TooLong, 0, "the run is longer than a run can be"};
    return std::nullopt;
}

}  // namespace

std::optional<Verdict> Precheck(std::string_view replay, const ReplayLimits& limits) {
    replay::Replay run;
    return Decoded(replay, limits, run);
}

Verdict SimulationJudge::Judge(std::string_view replay) {
    replay::Replay run;
    if (std::optional<Verdict> refused = Decoded(replay, m_limits, run)) return *refused;
    // Decoded has made sure there is a frame count for the step.
    const replay::Limits limits{.maxFrames = *FramesIn(m_limits.maxRunSeconds, run.start.frameSeconds),
                                .cpuSeconds = m_limits.cpuSeconds};
    // Taken after decoding, so that a replay refused early does not wait for a run being played.
    std::lock_guard lock(m_mutex);
    const replay::Outcome outcome = replay::Verify(run, limits);
    switch (outcome.status) {
        case replay::Outcome::Status::Matches:
            return {Verdict::Kind::True, outcome.ending.score, ""};
        case replay::Outcome::Status::Differs:
            return {Verdict::Kind::False, 0, outcome.error};
        case replay::Outcome::Status::Invalid:  // Decode refuses these already
            return {Verdict::Kind::Unreadable, 0, outcome.error};
        case replay::Outcome::Status::TooLong:
            return {Verdict::Kind::TooLong, 0, outcome.error};
        case replay::Outcome::Status::OutOfTime:
            return {Verdict::Kind::OutOfTime, 0, outcome.error};
        // A failure here says nothing about the run, so it ends as Unavailable below and not as
        // False.
        case replay::Outcome::Status::Failed:
            break;
    }
    return {Verdict::Kind::Unavailable, 0, outcome.error};
}

}  // namespace leaderboard
