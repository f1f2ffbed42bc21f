#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace leaderboard {

/// What replaying a submitted run showed.
struct Verdict {
    enum class Kind {
        True,         ///< it played to the ending it records: the score stands
        False,        ///< it played otherwise than it records (a forged or damaged run)
        Unreadable,   ///< not a replay file of this game's version, or not of exactly one run
        TooLong,      ///< recorded as longer than a run can be: refused before playing
        OutOfTime,    ///< took more processor time than a true run needs
        Unavailable,  ///< the server could not replay it now: try again later
    };
    Kind kind = Kind::Unavailable;
    int64_t score = 0;  ///< for True: the run's score
    std::string why;    ///< one line for the player when not True
};

/// Replays a submitted run with the game's own simulation and says whether it ends as it records.
/// Safe from many threads.
class ReplayJudge {
public:
    virtual ~ReplayJudge() = default;
    virtual Verdict Judge(std::string_view replay) = 0;
};

}  // namespace leaderboard
