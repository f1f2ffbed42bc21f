/*
 * Gives the enumerators' names as text, by using the value as an index into a table. Each table
 * must list its names in value order without gaps, and the argument must be a declared enumerator,
 * as the index is not checked. The views point at string literals, so they stay valid for the
 * whole run.
 */
#include "base/custom_enum.h"

namespace CustomEnum {

std::string_view ToString(GameState state) {
    static constexpr std::string_view kNames[] = {"NONE", "INIT", "LOGO", "PLAY"};
    return kNames[int(state)];
}

std::string_view ToString(PlayState state) {
    static constexpr std::string_view kNames[] = {"NONE",  "HOME",     "READY", "PLAY",
                                                  "PAUSE", "GAMEOVER", "RESULT"};
    return kNames[int(state)];
}

std::string_view ToString(PlayerState state) {
    static constexpr std::string_view kNames[] = {"NONE", "IDLE", "JUMP", "INCLINE", "FALL"};
    return kNames[int(state)];
}

std::string_view ToString(OurGamesState state) {
    static constexpr std::string_view kNames[] = {"NONE", "NEW", "BANG"};
    return kNames[int(state)];
}

std::string_view ToString(LanguageTextType type) {
    static constexpr std::string_view kNames[] = {"COMM_MOREGAMES", "COMM_ERR",  "COMM_ERR_ADS",
                                                  "SHARE_RESULT",   "EXIT_GAME", "LEADERBOARD_UNAVAILABLE"};
    return kNames[int(type)];
}

}  // namespace CustomEnum
