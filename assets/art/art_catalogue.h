#pragma once
#include <vector>

#include "platform/core/image.h"
#include "platform/core/math.h"

/// Every picture of the game, drawn by code at start-up. Sizes are reference pixels (100 to a world
/// unit); pivots are (x from the left, y from the bottom) in 0..1, see ArtEntry. "Tint" marks white
/// pictures that the engine colours.
enum class ArtId {
    // Sky.
    SkyBackground,   // 640 x 1400, (0.5, 0): night gradient, stars, moon, city along the bottom; opaque
    StarField,       // 640 x 1136, (0.5, 0): stars on the sky's top colour, repeats vertically; opaque
    CloudSmall,      // 220 x 110, centre
    CloudMedium,     // 300 x 130, centre
    CloudLarge,      // 360 x 150, centre
    FireworkSpark,   // 32 x 32, centre; tint
    FireworkStar,    // 32 x 32, centre; tint
    FireworkStreak,  // 16 x 64, (0.5, 0.89): the bright head; the tail hangs below; tint
    // Effect particles.
    DustPuff,    // 64 x 64, centre; tint
    Sparkle,     // 48 x 48, centre; tint
    WindStreak,  // 128 x 24, centre; the bright end is on the right; tint
    Ring,        // 128 x 128, centre; tint
    StarBurst,   // 96 x 96, centre; tint
    // Pello, each part's pivot at its joint (see PelloRig for where the joints meet).
    PelloTorso,     // 52 x 58, (0.5, 0.31): middle of the hips, the rig's root
    PelloHead,      // 62 x 76, (0.5, 0.08): the neck
    PelloArmLeft,   // 30 x 46, (0.67, 0.76): the shoulder; "left" is the viewer's left
    PelloArmRight,  // 30 x 46, (0.33, 0.76)
    PelloLegLeft,   // 36 x 50, (0.64, 0.88): the hip
    PelloLegRight,  // 36 x 50, (0.36, 0.88)
    PelloFull,      // 80 x 146, (0.5, 0.04): the soles, idle pose
    // Carpets and the potion.
    CarpetBlue,   // 172 x 48, centre; his soles belong kCarpetStandAbovePivot (7 px) above it; the weave
                  // spans kCarpetWeaveHalfWidth (60 px) either side of the middle, the ends burn
    CarpetRed,    // 172 x 48, centre
    CarpetFlame,  // 22 x 34, (0.5, 0.2): the base
    Potion,       // 44 x 52, (0.5, 0.35): the middle of the round belly
    // Play HUD.
    PauseButton,       // 80 x 80, centre
    GaugeFrame,        // 300 x 50, centre
    GaugeFill,         // 300 x 50, centre: over the frame, shown from the left by fill amount
    GaugeFullGlow,     // 340 x 90, centre: behind the gauge, centred on it
    DoubleJumpFrame0,  // 160 x 284, centre, stretched over the screen: glowing edges, clear middle
    DoubleJumpFrame1,  // 160 x 284, the same glow gently shifted
    PlusThree,         // 150 x 100, centre: "+3"
    PlusThreeBurst,    // 160 x 160, centre: rays behind "+3"
    // Screens.
    PanelLarge,     // 560 x 700, centre; nine-slice border kPanelSliceBorder (72 px)
    PanelSmall,     // 560 x 420, centre; the same border
    ButtonGold,     // 360 x 110, centre; label over the upper 100 px, the bottom 10 are the lip
    ButtonTeal,     // 360 x 110, centre
    ButtonMagenta,  // 360 x 110, centre
    ButtonPlay,     // 110 x 110, centre (all round buttons)
    ButtonRestart,
    ButtonShare,
    ButtonLeaderboard,
    ButtonMoreGames,
    ButtonSoundOn,
    ButtonSoundOff,
    ButtonClose,
    ButtonTip,
    ButtonSettings,  // the round buttons again
    ButtonMinus,
    ButtonPlus,
    ButtonLeft,
    ButtonRight,
    ToggleOn,  // 120 x 64, centre: a switch
    ToggleOff,
    VolumeStep,      // 16 x 40, centre: one step of a volume bar; tint
    RowFocus,        // 520 x 84, centre: behind the settings row the keys move
    BadgeNew,        // 80 x 80, centre
    BadgeBang,       // 56 x 56, centre
    LoadingSpinner,  // 96 x 96, centre: turn it about the pivot; tint
    ShadeRamp,       // 8 x 128, centre: clear at the bottom, opaque at the top, stretched to any size; tint
    NewBestRibbon,   // 440 x 150, centre
    TitleLogo,       // 560 x 240, centre: "PELLO"
    TipPicture,      // 440 x 340, centre
    ShareCard,       // 600 x 400, centre; opaque, the right half left for the score
    HouseAd,         // 640 x 1136, centre; opaque full-screen promotion
    StudioLogo,      // 480 x 400, centre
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

/// When a picture is drawn: the first frames need none of them, so start-up draws nothing itself.
enum class ArtLoad {
    Logo,      // first of all, for the logo scene, and let go with it
    Play,      // while the logo plays, so the play scene finds them ready
    OnDemand,  // when first shown: pictures of one screen only
};
ArtLoad LoadOf(ArtId id);

/// The whole catalogue, in ArtId order.
const std::vector<ArtEntry>& AllArt();
const ArtEntry& ArtInfo(ArtId id);
/// Draws one picture; each call draws it afresh.
engine::Image MakeArt(ArtId id);
