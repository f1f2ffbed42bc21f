#pragma once

/// The drawing order of everything the game draws, back to front. The world's renderers and the
/// canvases are ordered together; at equal order the world goes first.
namespace SortingOrder {

// The play world.
inline constexpr int SKY = -100;
inline constexpr int FIREWORK = -60;  // over the sky, behind the clouds
inline constexpr int CLOUD = -50;     // in front of the fireworks, behind the carpets
inline constexpr int CARPET = 0;      // a carpet's picture; the wind of its leaving just behind it
inline constexpr int POTION = 2;      // on the carpet, its glow just in front
inline constexpr int PELLO = 10;      // his rig; his marker and effects just round it
inline constexpr int LANDING_DUST = 12;
inline constexpr int CARPET_FLASH = 20;  // the rings of a carpet appearing and of a potion taken
inline constexpr int CARPET_SPARKLE = 21;
inline constexpr int PLUS_SCORE = 50;  // over Pello and the carpets, under the HUD

// The canvases.
inline constexpr int LOGO_CANVAS = 0;
inline constexpr int HUD_CANVAS = 100;  // the full gauge's halo just behind it, its sparkles just in front
inline constexpr int SCREENS_CANVAS = 200;
inline constexpr int FADE = 1000;  // over everything, the screens included

}  // namespace SortingOrder
