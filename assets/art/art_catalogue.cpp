/*
 * Holds the table that ties each picture's id to its name, size, pivot, tint flag and drawing
 * function, and looks entries up in it. Building the table draws nothing, because an entry carries
 * only a pointer to its function. SetUpGame walks the table to register the pictures by name and
 * later asks for them by the same name, while ArtInfo and MakeArt reach an entry by using its id
 * as an index.
 */
#include "assets/art/art_catalogue.h"

#include <cassert>

#include "assets/art/carpet_art.h"
#include "assets/art/effect_art.h"
#include "assets/art/hud_art.h"
#include "assets/art/pello_art.h"
#include "assets/art/potion_art.h"
#include "assets/art/sky_art.h"

using namespace art;

namespace {

// Builds the entry of one body part from its frame, so that size and pivot come from the same
// source and cannot drift apart. The values are positional and must follow the field order of
// ArtEntry; the false marks the part as drawn in its own colours, not tinted.
ArtEntry Part(ArtId id, const char* name, const PelloPartFrame& frame, engine::Image (*make)()) {
    return {id, name, frame.width, frame.height, frame.Pivot(), false, make};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid. Rows must stand in enum order, since ArtInfo indexes by id. Pivots given as
// a division are pixels from the bottom over the picture's height: 18 / 52 puts the potion's pivot
// about 0.35 of the way up.
const std::vector<ArtEntry>& AllArt() {
    static const std::vector<ArtEntry> entries = {
        {ArtId::SkyBackground, "SkyBackground", kSkyWidth, kSkyHeight, {0.5f, 0}, false, MakeSkyBackground},
        {ArtId::StarField, "StarField", kStarFieldWidth, kStarFieldHeight, {0.5f, 0}, false, MakeStarField},
        {ArtId::CloudSmall,
         "CloudSmall",
         kCloudSmallWidth,
         kCloudSmallHeight,
         {0.5f, 0.5f},
         false,
         MakeCloudSmall},
        {ArtId::CloudMedium,
         "CloudMedium",
         kCloudMediumWidth,
         kCloudMediumHeight,
         {0.5f, 0.5f},
         false,
         MakeCloudMedium},
        {ArtId::CloudLarge,
         "CloudLarge",
         kCloudLargeWidth,
         kCloudLargeHeight,
         {0.5f, 0.5f},
         false,
         MakeCloudLarge},
        {ArtId::FireworkSpark,
         "FireworkSpark",
         kSparkSize,
         kSparkSize,
         {0.5f, 0.5f},
         true,
         MakeFireworkSpark},
        {ArtId::FireworkStar, "FireworkStar", kSparkSize, kSparkSize, {0.5f, 0.5f}, true, MakeFireworkStar},
        {ArtId::FireworkStreak,
         "FireworkStreak",
         kStreakWidth,
         kStreakHeight,
         {0.5f, 0.89f},
         true,
         MakeFireworkStreak},
        {ArtId::DustPuff, "DustPuff", kDustPuffSize, kDustPuffSize, {0.5f, 0.5f}, true, MakeDustPuff},
        {ArtId::Sparkle, "Sparkle", kSparkleSize, kSparkleSize, {0.5f, 0.5f}, true, MakeSparkle},
        {ArtId::WindStreak,
         "WindStreak",
         kWindStreakWidth,
         kWindStreakHeight,
         {0.5f, 0.5f},
         true,
         MakeWindStreak},
        {ArtId::Ring, "Ring", kRingSize, kRingSize, {0.5f, 0.5f}, true, MakeRing},
        {ArtId::StarBurst, "StarBurst", kStarBurstSize, kStarBurstSize, {0.5f, 0.5f}, true, MakeStarBurst},
        Part(ArtId::PelloTorso, "PelloTorso", kPelloTorsoFrame, MakePelloTorso),
        Part(ArtId::PelloHead, "PelloHead", kPelloHeadFrame, MakePelloHead),
        Part(ArtId::PelloArmLeft, "PelloArmLeft", kPelloArmLeftFrame, MakePelloArmLeft),
        Part(ArtId::PelloArmRight, "PelloArmRight", kPelloArmRightFrame, MakePelloArmRight),
        Part(ArtId::PelloLegLeft, "PelloLegLeft", kPelloLegLeftFrame, MakePelloLegLeft),
        Part(ArtId::PelloLegRight, "PelloLegRight", kPelloLegRightFrame, MakePelloLegRight),
        Part(ArtId::PelloFull, "PelloFull", kPelloFullFrame, MakePelloFull),
        {ArtId::CarpetBlue, "CarpetBlue", kCarpetWidth, kCarpetHeight, {0.5f, 0.5f}, false, MakeCarpetBlue},
        {ArtId::CarpetRed, "CarpetRed", kCarpetWidth, kCarpetHeight, {0.5f, 0.5f}, false, MakeCarpetRed},
        {ArtId::CarpetTassel,
         "CarpetTassel",
         kTasselWidth,
         kTasselHeight,
         {0.5f, 20.0f / 24.0f},
         false,
         MakeCarpetTassel},
        {ArtId::Potion, "Potion", kPotionWidth, kPotionHeight, {0.5f, 18.0f / 52.0f}, false, MakePotion},
        {ArtId::PauseButton,
         "PauseButton",
         kPauseButtonSize,
         kPauseButtonSize,
         {0.5f, 0.5f},
         false,
         MakePauseButton},
        {ArtId::GaugeFrame, "GaugeFrame", kGaugeWidth, kGaugeHeight, {0.5f, 0.5f}, false, MakeGaugeFrame},
        {ArtId::GaugeFill, "GaugeFill", kGaugeWidth, kGaugeHeight, {0.5f, 0.5f}, false, MakeGaugeFill},
        {ArtId::GaugeFullGlow,
         "GaugeFullGlow",
         kGaugeGlowWidth,
         kGaugeGlowHeight,
         {0.5f, 0.5f},
         false,
         MakeGaugeFullGlow},
        {ArtId::DoubleJumpFrame0,
         "DoubleJumpFrame0",
         kScreenWidth,
         kScreenHeight,
         {0.5f, 0.5f},
         false,
         MakeDoubleJumpFrame0},
        {ArtId::DoubleJumpFrame1,
         "DoubleJumpFrame1",
         kScreenWidth,
         kScreenHeight,
         {0.5f, 0.5f},
         false,
         MakeDoubleJumpFrame1},
        {ArtId::PlusThree,
         "PlusThree",
         kPlusThreeWidth,
         kPlusThreeHeight,
         {0.5f, 0.5f},
         false,
         MakePlusThree},
        {ArtId::PlusThreeBurst,
         "PlusThreeBurst",
         kPlusThreeBurstSize,
         kPlusThreeBurstSize,
         {0.5f, 0.5f},
         false,
         MakePlusThreeBurst},
    };
    return entries;
}

// Finds an entry without searching: CloudSmall is the third enumerator, so its value 2 picks the
// third row.
const ArtEntry& ArtInfo(ArtId id) {
    const auto& all = AllArt();
    // Catches an id beyond the table and a row out of place, which would otherwise hand back
    // another picture's entry. The check disappears in builds that define NDEBUG, so callers must
    // pass an id that has a row.
    assert(size_t(id) < all.size() && all[size_t(id)].id == id);
    return all[size_t(id)];
}

engine::Image MakeArt(ArtId id) {
    return ArtInfo(id).make();
}
