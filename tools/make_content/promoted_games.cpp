/*
 * Holds the promoted games' data, one function for each game. Each builds its record on the first
 * call and returns a reference to that same constant object from then on, so callers may keep
 * pointers and references to it while the program runs. The values are filled in by position, in
 * the order of PromotedGame's fields, so two swapped strings or colours would still compile.
 */
#include "tools/make_content/promoted_games.h"

#include "assets/art/art_kit.h"
#include "build_settings.h"
#include "tools/make_content/emblems.h"

namespace make_content {

using art::Hex;

// Both platforms get the application id from the build settings, so this entry follows the build
// instead of repeating the id here.
const PromotedGame& Pello() {
    static const PromotedGame game{"pello",
                                   "Pello",
                                   "One tap, one carpet higher into the night.",
                                   build_settings::APPLICATION_ID,
                                   build_settings::APPLICATION_ID,
                                   "0",
                                   Hex(0x130E3C),
                                   Hex(0x5A3A92),
                                   Hex(0xFFD23C),
                                   Hex(0xC0500E),
                                   DrawPelloEmblem};
    return game;
}

// The id becomes part of file names and links, here ourgames/star_fisher.png and
// games/star_fisher.html, so it must suit both. The reward is text and reaches the feed as a
// quoted "100".
const PromotedGame& StarFisher() {
    static const PromotedGame game{"star_fisher",
                                   "Star Fisher",
                                   "Reel in the stars that fall into the sea.",
                                   "com.vantoro.starfisher",
                                   "com.vantoro.ios.starfisher",
                                   "100",
                                   Hex(0x0B1E4A),
                                   Hex(0x1E6A8A),
                                   Hex(0x8AF0FF),
                                   Hex(0x1A5AA0),
                                   DrawStarFisherEmblem};
    return game;
}

// Name and description go into the landing page's markup as they stand, so they must hold no angle
// brackets or ampersands; an apostrophe is fine in running text.
const PromotedGame& GenieRush() {
    static const PromotedGame game{"genie_rush",
                                   "Genie Rush",
                                   "Ride the genie's smoke over the dunes.",
                                   "com.vantoro.genierush",
                                   "com.vantoro.ios.genierush",
                                   "150",
                                   Hex(0x2A1060),
                                   Hex(0xE0704A),
                                   Hex(0xFFD23C),
                                   Hex(0x9A1E9A),
                                   DrawGenieRushEmblem};
    return game;
}

// Published under another studio's prefix, so its analytics name is its whole identifier.
const PromotedGame& LanternDrift() {
    // Switched off in the popup feed, yet its popup picture is still drawn and written.
    static const PromotedGame game{"lantern_drift",
                                   "Lantern Drift",
                                   "Steer paper lanterns through the night wind.",
                                   "net.nightloom.lanterndrift",
                                   "net.nightloom.ios.lanterndrift",
                                   "100",
                                   Hex(0x1A0A3A),
                                   Hex(0x6A2A5A),
                                   Hex(0xFFB040),
                                   Hex(0xB0301E),
                                   DrawLanternDriftEmblem};
    return game;
}

// The last two colours are not interchangeable: the first fills the middle of the title's letters,
// the second their lower edge and rim.
const PromotedGame& PebblePop() {
    static const PromotedGame game{"pebble_pop",
                                   "Pebble Pop",
                                   "Match three shiny pebbles and pop them all.",
                                   "com.vantoro.pebblepop",
                                   "com.vantoro.ios.pebblepop",
                                   "50",
                                   Hex(0x123A3A),
                                   Hex(0x2A8A70),
                                   Hex(0xB4F58A),
                                   Hex(0x21701E),
                                   DrawPebblePopEmblem};
    return game;
}

// Appears in the list only, so it gets an icon and a landing page but no banner picture.
const PromotedGame& OrbitBakery() {
    static const PromotedGame game{"orbit_bakery",
                                   "Orbit Bakery",
                                   "Bake donuts and fling them into orbit.",
                                   "com.vantoro.orbitbakery",
                                   "com.vantoro.ios.orbitbakery",
                                   "200",
                                   Hex(0x1A1040),
                                   Hex(0x4A2A8A),
                                   Hex(0xFF9ADA),
                                   Hex(0x8A1660),
                                   DrawOrbitBakeryEmblem};
    return game;
}

}  // namespace make_content
