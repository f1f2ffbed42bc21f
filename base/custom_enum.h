/*
 * Defines the enumerations shared across the game, with their values written out because code uses
 * them as array indexes. The ToString tables, GameDataKeyNames and the music clip list all rely on
 * values that start at 0 and have no gaps. A new enumerator therefore goes at the end, together
 * with its name or clip.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace CustomEnum {

enum class OurGamesState : int32_t { NONE = 0, NEW = 1, BANG = 2 };
// A tenth key would take the value 9, and GameDataKeyNames would need its name last and a size of
// 10.
enum class GameDataKey : int32_t {
    SETTING_SOUND = 0,
    BEST_SCORE = 1,
    OURGAMES_LENGTH = 2,
    OURGAMES_BANG = 3,
    // The settings screen's choices, and whether the first run's hint has done its work.
    SETTING_MUSIC_VOLUME = 4,
    SETTING_EFFECTS_VOLUME = 5,
    SETTING_LANGUAGE = 6,
    SETTING_CALM_SCREEN = 7,
    FIRST_RUN_HINT_SEEN = 8
};
enum class GameState : int32_t { NONE = 0, INIT = 1, LOGO = 2, PLAY = 3 };
enum class PlayState : int32_t {
    NONE = 0,
    HOME = 1,
    READY = 2,
    PLAY = 3,
    PAUSE = 4,
    GAMEOVER = 5,
    RESULT = 6
};
enum class PlayerState : int32_t { NONE = 0, IDLE = 1, JUMP = 2, INCLINE = 3, FALL = 4 };
enum class LanguageTextType : int32_t {
    COMM_MOREGAMES = 0,
    COMM_ERR = 1,
    COMM_ERR_ADS = 2,
    SHARE_RESULT = 3,
    EXIT_GAME = 4,
    LEADERBOARD_UNAVAILABLE = 5
};
enum class Sound : int32_t {
    BTN_COMMON = 0,
    RESULT_GAMEOVER = 1,
    RESULT_BEST_SCORE = 2,
    RESULT_BEST_SCORE_LOOP = 3,
    DIE = 4,
    DIE_DOWN = 5,
    ITEM = 6,
    ITEM_GET = 7,
    ITEM_JUMP = 8,
    JUMP = 9,
    LANDING = 10,
    DIE_MAD = 11,
    START_CARPET = 12
};
// The value picks the clip in BgmPlayer, whose list must hold MAIN, OPENING and GAMEOVER in this
// order.
enum class BGM : int32_t { MAIN = 0, OPENING = 1, GAMEOVER = 2 };
enum class CarpetDirection : int32_t { LEFT = 0, RIGHT = 1 };
enum class CarpetType : int32_t { NORMAL = 0, MAD = 1 };

// One more than the last Sound value, START_CARPET = 12; to be raised along with the enum, as is
// BGM_COUNT.
inline constexpr int SOUND_COUNT = 13;
inline constexpr int BGM_COUNT = 3;

/// The names of the saved-data keys in value order; they are also the key names in storage.
inline constexpr std::array<std::string_view, 9> GameDataKeyNames = {
    "SETTING_SOUND",    "BEST_SCORE",           "OURGAMES_LENGTH",
    "OURGAMES_BANG",    "SETTING_MUSIC_VOLUME", "SETTING_EFFECTS_VOLUME",
    "SETTING_LANGUAGE", "SETTING_CALM_SCREEN",  "FIRST_RUN_HINT_SEEN"};

std::string_view ToString(GameState state);
std::string_view ToString(PlayState state);
std::string_view ToString(PlayerState state);
std::string_view ToString(OurGamesState state);
std::string_view ToString(LanguageTextType type);

}  // namespace CustomEnum
