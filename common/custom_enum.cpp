/*
 * Turns enum values into names by using each value as a table index, so a table must follow its
 * enum's numbering from zero, and a new enumerator needs its name at the matching position.
 */
#include "common/custom_enum.h"

namespace CustomEnum {

std::string_view ToString(GameState state) {
    static constexpr std::string_view kNames[] = {"NONE", "INIT", "LOGO", "PLAY"};
    return kNames[int(state)];
}

std::string_view ToString(PlayState state) {
    static constexpr std::string_view kNames[] = {"NONE",  "HOME",     "READY", "PLAY",
                                                  "PAUSE", "GAMEOVER", "RESULT"};
    // Index 3 gives "PLAY"; the view stays valid because it points at a literal.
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

}  // namespace CustomEnum
