/*
 * Holds the game's fixed numbers and the account values taken from the build settings, all as
 * static members read without an object. The plain numbers are compile-time constants, while the
 * std::string values are built at program start. Code that runs during static initialisation
 * elsewhere should therefore not count on the strings being ready.
 */
#pragma once
#include <string>

#include "build_settings.h"

/// Game-wide constants. The owner's account values come from the build settings.
class Config {
public:
    Config() = delete;

    static constexpr int SCREEN_WIDTH = 640;
    static constexpr int SCREEN_HEIGHT = 1136;
    // The screen size at 0.01 units a pixel: 640 gives 6.4 and 1136 gives 11.36. The halves are
    // 3.2 and 5.68. The height figures are written out, so a new SCREEN_HEIGHT means changing both
    // by hand.
    static constexpr float SCREEN_RECT_X = 640 * 0.01f;
    static constexpr float SCREEN_RECT_Y = 11.36f;
    static constexpr float SCREEN_HALF_RECT_X = SCREEN_RECT_X / 2;
    static constexpr float SCREEN_HALF_RECT_Y = 5.68f;

    static inline const std::string SHARE_URL = build_settings::SHARE_URL;
    static inline const std::string SCREEN_SHOT_NAME = "screenShot.png";

    static inline const std::string PRIVACY_URL = build_settings::PRIVACY_URL;
    static inline const std::string APPLICATION_ID = build_settings::APPLICATION_ID;
    /// The game's name and version, as its credits give them.
    static constexpr const char* GAME_NAME = "Pello";
    static constexpr const char* GAME_VERSION = build_settings::GAME_VERSION;

    static constexpr int ADMOB_COUNT = 5;
    static inline const std::string LEADERBOARD_STRING = build_settings::LEADERBOARD_ID;

    static constexpr float CARPET_Y = 2.0f;
    static constexpr float CARPET_BASIC_SPEED = 3.0f;
    static constexpr float CARPET_LEAVE_SPEED = 10.0f;
    static constexpr int CARPET_MAX_STEP = 30;
    static constexpr float CARPET_STEP_X = 9.0f;
    static constexpr float CARPET_STEP_Y = 0.5f;
    static constexpr int CARPET_MAD_MIN_RATE = 10;
    static constexpr int CARPET_MAD_MAX_RATE = 90;
    static constexpr float CARPET_BOUNCE = 5.0f;
    static constexpr int POTION_RATE = 80;
    static constexpr float JUMP_SPEED = 16.0f;
    static constexpr float MAX_POTION = 5.0f;
};

/// Ids generated for the game services.
class GPGSIds {
public:
    GPGSIds() = delete;
    // Copied from Config at start-up, so Config must stay defined above this class.
    static inline const std::string leaderboard_rank = Config::LEADERBOARD_STRING;
};
