#pragma once
#include <memory>

namespace engine {
struct SkeletonData;
}

// The skeletal rigs of the play world, built from the game's art once per scene load and shared by
// every object that shows them. One skeleton unit is one world unit; each rig's origin is where it
// stands: a carpet's top surface, Pello's soles.

/// A carpet in blue and red with a flame flickering on each burning end: "blue_idle", "red_idle" (looping
/// waves) and "red_idle_roll_left", "red_idle_roll_right" (rolling over, played once).
std::shared_ptr<const engine::SkeletonData> MakeCarpetRig();
/// Pello in parts: "mcs01_persian_idle" (breathing, looping), "mcs01_persian_jump",
/// "mcs01_persian_incline" (teetering, looping) and "mcs01_persian_fall".
std::shared_ptr<const engine::SkeletonData> MakePelloRig();
/// The halo shown on Pello while a double jump is armed: "pulse", looping.
std::shared_ptr<const engine::SkeletonData> MakeDoubleJumpMarkerRig();
