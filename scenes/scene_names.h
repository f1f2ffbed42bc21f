#pragma once

/// The scenes of the game, by the names the fader loads them with.
namespace scene_names {
inline constexpr const char* kBoot = "BootScene";
inline constexpr const char* kLogo = "LogoScene";
inline constexpr const char* kPlay = "PlayScene";
}  // namespace scene_names
