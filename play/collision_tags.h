#pragma once

/// The tags on the play world's colliders, by which Pello tells what he touched.
namespace CollisionTag {

/// A carpet's one-way landing surface.
inline constexpr const char* CARPET = "CARPET";
/// The boxes at both ends of a carpet's weave: touching one ends the run.
inline constexpr const char* CARPET_GAMEOVER_BOX = "CARPET_GAMEOVER_BOX";
/// A potion riding a carpet.
inline constexpr const char* PELLO_POTION = "PELLO_POTION";
/// The box under the view that catches a fall.
inline constexpr const char* GAMEOVER_BOX = "GAMEOVER_BOX";
/// The boxes beside the view that catch Pello thrown off a carpet.
inline constexpr const char* GAMEOVER_BOX_SIDE = "GAMEOVER_BOX_SIDE";

}  // namespace CollisionTag
