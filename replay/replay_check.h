#pragma once
#include <cstdint>
#include <string>

#include "play/run_replay.h"

/// Checking a replay without a window, a sound device or pictures: the library a leaderboard service
/// links (pello_replay) to accept a score only when its replay plays to it.
///
///   std::string why;
///   auto runs = replay::Decode(bytes, why);        // refuses damaged files and other versions
///   if (!runs || runs->size() != 1) refuse(why);
///   replay::Outcome seen = replay::Verify(runs->front(), {.maxFrames = ..., .cpuSeconds = ...});
///   if (!seen.ok) refuse(seen.error);              // seen.ending: what the run made
///
/// Verify plays the run on an engine of its own with the game's own simulation, exactly as the game
/// played it, from a temporary data folder it removes afterwards; the promotions' feeds are sent nowhere
/// (a port on loopback that nobody answers). Call it as often as needed in one process, one call after
/// another or on several threads at once: an engine, its game and its generator are their thread's own.
/// A thread that runs an engine of its own must not call it (one engine at a time on a thread). A run of
/// a few thousand frames takes some tens of milliseconds (bench/replay_bench.cpp); its info lines go to
/// the engine's log (engine::SetLogQuiet silences them).
namespace replay {

struct Limits {
    /// A run recorded as longer than this is refused before anything is played (an hour at 60 a second).
    uint32_t maxFrames = 60 * 60 * 60;
    /// The calling thread's processor time the replay may take, start-up included.
    double cpuSeconds = 10;
};

struct Outcome {
    enum class Status {
        Matches,    ///< played to its game over, on the recorded frame, to the recorded ending
        Differs,    ///< played, but went otherwise than recorded (`ending` says how it ended)
        Invalid,    ///< not a run the game could have recorded (replay::ProblemWith): not played
        TooLong,    ///< recorded as longer than Limits::maxFrames: not played
        OutOfTime,  ///< stopped at Limits::cpuSeconds
        Failed,     ///< the game could not be set up (no temporary folder)
    };
    Status status = Status::Failed;
    bool ok = false;    ///< status == Matches
    std::string error;  ///< one line saying why, when not ok
    Ending ending;      ///< what the replay made, as far as it got
};

Outcome Verify(const Replay& run, const Limits& limits = {});

}  // namespace replay
