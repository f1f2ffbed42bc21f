#pragma once
#include "tools/make_content/promoted_game.h"

// Our games that the sample feeds promote.
namespace make_content {

/// This game itself, under its own application id: the feeds list it so the game's rule of skipping
/// itself has something to skip.
const PromotedGame& Pello();
const PromotedGame& StarFisher();
const PromotedGame& GenieRush();
const PromotedGame& LanternDrift();
const PromotedGame& PebblePop();
const PromotedGame& OrbitBakery();

}  // namespace make_content
