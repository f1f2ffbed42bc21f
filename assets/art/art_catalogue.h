#pragma once
#include <vector>

#include "platform/core/image.h"
#include "platform/core/math.h"

/// Every picture of the game, drawn by code at start-up.
enum class ArtId {
    SkyBackground,
    StarField,
    CloudSmall,
    CloudMedium,
    CloudLarge,
    FireworkSpark,
    FireworkStar,
    FireworkStreak,
    DustPuff,
    Sparkle,
    WindStreak,
    Ring,
    StarBurst,
    PelloTorso,
    PelloHead,
    PelloArmLeft,
    PelloArmRight,
    PelloLegLeft,
    PelloLegRight,
    PelloFull,
    CarpetBlue,
    CarpetRed,
    CarpetTassel,
    Potion,
    PauseButton,
    GaugeFrame,
    GaugeFill,
    GaugeFullGlow,
    DoubleJumpFrame0,
    DoubleJumpFrame1,
    PlusThree,
    PlusThreeBurst,
    PanelLarge,
    PanelSmall,
    ButtonGold,
    ButtonTeal,
    ButtonMagenta,
    ButtonPlay,
    ButtonRestart,
    ButtonShare,
    ButtonLeaderboard,
    ButtonMoreGames,
    ButtonSoundOn,
    ButtonSoundOff,
    ButtonClose,
    ButtonTip,
    BadgeNew,
    BadgeBang,
    LoadingSpinner,
    NewBestRibbon,
    TitleLogo,
    TipPicture,
    ShareCard,
    HouseAd,
    StudioLogo,
    Count
};

/// One picture: its size in reference pixels (100 to a world unit) and its pivot, the point that sits at
/// the object's position, as fractions of the picture: x from the left edge, y from the BOTTOM edge
/// (y up, as in the world), so (0.5, 0) is the middle of the bottom edge.
struct ArtEntry {
    ArtId id;
    const char* name;
    int width;
    int height;
    engine::Vector2 pivot;
    /// White (or near-white) on transparent, meant to be coloured by the engine's tint.
    bool tintable;
    engine::Image (*make)();
};

/// The whole catalogue, in ArtId order.
const std::vector<ArtEntry>& AllArt();
const ArtEntry& ArtInfo(ArtId id);
/// Draws one picture; each call draws it afresh.
engine::Image MakeArt(ArtId id);
