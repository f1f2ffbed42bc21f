#include "play/play_rigs.h"

#include "assets/art/art.h"
#include "assets/art/carpet_art.h"
#include "assets/art/pello_art.h"
#include "platform/anim/skeleton_builder.h"

using engine::Ease;
using engine::Vector2;

namespace {
constexpr float kPixel = 0.01f;  // world units per reference pixel
Vector2 Px(Vector2 pixels) {
    return pixels * kPixel;
}

// The carpet picture's middle lies under the surface Pello stands on.
constexpr float kCarpetPictureY = -art::kCarpetStandAbovePivot * kPixel;
// The bases of the loose flames, over the burning ends (from the picture's middle), and how far each
// leans out, away from the weave.
constexpr Vector2 kFlameLeft{-0.73f, -0.1f};
constexpr Vector2 kFlameRight{0.73f, -0.1f};
constexpr float kFlameLean = 14;

/// A carpet floating on the air: it bobs and tilts a little, and the flames on its ends sway out of step
/// and flicker, taller and thinner, then low and wide, eight times a wave.
void CarpetWave(engine::SkeletonBuilder& b, const char* name, float period, float lift, float tilt,
                float swing, bool red) {
    float q = period * 0.25f;
    float e = period / 8;
    b.Clip(name, period)
        .Translate("weave", {{0, {0, 0}, Ease::InOut}, {2 * q, {0, lift}, Ease::InOut}, {period, {0, 0}}})
        .Rotate("weave",
                {{0, 0, Ease::InOut}, {q, tilt, Ease::InOut}, {3 * q, -tilt, Ease::InOut}, {period, 0}})
        .Scale("weave", {{0, {1, 1}, Ease::InOut}, {2 * q, {1.012f, 0.97f}, Ease::InOut}, {period, {1, 1}}})
        .Rotate("flameL", {{0, swing, Ease::InOut}, {2 * q, -swing, Ease::InOut}, {period, swing}})
        .Rotate("flameR",
                {{0, -swing * 0.7f, Ease::InOut}, {2 * q, swing, Ease::InOut}, {period, -swing * 0.7f}})
        .Scale("flameL", {{0, {1, 1}, Ease::InOut},
                          {e, {0.9f, 1.18f}, Ease::InOut},
                          {2 * e, {1.06f, 0.9f}, Ease::InOut},
                          {3 * e, {0.94f, 1.1f}, Ease::InOut},
                          {4 * e, {1.04f, 0.86f}, Ease::InOut},
                          {5 * e, {0.9f, 1.2f}, Ease::InOut},
                          {6 * e, {1.05f, 0.92f}, Ease::InOut},
                          {7 * e, {0.95f, 1.08f}, Ease::InOut},
                          {period, {1, 1}}})
        .Scale("flameR", {{0, {1.04f, 0.88f}, Ease::InOut},
                          {e, {0.94f, 1.12f}, Ease::InOut},
                          {2 * e, {1.05f, 0.9f}, Ease::InOut},
                          {3 * e, {0.9f, 1.2f}, Ease::InOut},
                          {4 * e, {1.06f, 0.94f}, Ease::InOut},
                          {5 * e, {0.92f, 1.14f}, Ease::InOut},
                          {6 * e, {1.02f, 0.86f}, Ease::InOut},
                          {7 * e, {0.9f, 1.16f}, Ease::InOut},
                          {period, {1.04f, 0.88f}}})
        .Visible("blue", {{0, !red}})
        .Visible("red", {{0, red}});
}

/// The red carpet tipping over toward `side` (−1 left, +1 right) and dropping a little, held upside down.
void CarpetRoll(engine::SkeletonBuilder& b, const char* name, float side) {
    b.Clip(name, 0.55f)
        .Rotate("weave", {{0, 0, Ease::In}, {0.2f, -side * 25, Ease::Out}, {0.55f, -side * 180}})
        .Translate(
            "weave",
            {{0, {0, 0}, Ease::Out}, {0.2f, {side * 0.1f, 0.08f}, Ease::In}, {0.55f, {side * 0.35f, -0.25f}}})
        // The flames keep rising while the weave turns over under them.
        .Rotate("flameL", {{0, 0, Ease::In}, {0.2f, side * 25, Ease::Out}, {0.55f, side * 180}})
        .Rotate("flameR", {{0, 0, Ease::In}, {0.2f, side * 25, Ease::Out}, {0.55f, side * 180}})
        .Tint("red", {{0, engine::Color::White()}, {0.55f, engine::Color{0.75f, 0.7f, 0.8f, 1}}})
        .Visible("blue", {{0, false}})
        .Visible("red", {{0, true}});
}
}  // namespace

std::shared_ptr<const engine::SkeletonData> MakeCarpetRig() {
    engine::SkeletonBuilder b;
    b.Bone("root");
    b.Bone("weave", "root", {0, kCarpetPictureY});
    b.Bone("flameL", "weave", kFlameLeft, kFlameLean);
    b.Bone("flameR", "weave", kFlameRight, -kFlameLean);
    b.Slot("blue", "weave", Art(ArtId::CarpetBlue));
    b.Slot("red", "weave", Art(ArtId::CarpetRed));
    b.Slot("flameL", "flameL", Art(ArtId::CarpetFlame));
    b.Slot("flameR", "flameR", Art(ArtId::CarpetFlame));
    CarpetWave(b, "blue_idle", 2.4f, 0.02f, 1.2f, 10, false);
    // The mad carpet is restless: quicker and wilder.
    CarpetWave(b, "red_idle", 1.1f, 0.03f, 2.2f, 18, true);
    CarpetRoll(b, "red_idle_roll_left", -1);
    CarpetRoll(b, "red_idle_roll_right", 1);
    return b.Build();
}

std::shared_ptr<const engine::SkeletonData> MakePelloRig() {
    using art::PelloRig;
    engine::SkeletonBuilder b;
    b.Bone("root");
    b.Bone("hips", "root", {0, PelloRig::kPelvisHeight * kPixel});
    b.Bone("legL", "hips", Px(PelloRig::kHipLeft));
    b.Bone("legR", "hips", Px(PelloRig::kHipRight));
    b.Bone("torso", "hips");
    b.Bone("armL", "torso", Px(PelloRig::kShoulderLeft));
    b.Bone("armR", "torso", Px(PelloRig::kShoulderRight));
    b.Bone("head", "torso", Px(PelloRig::kNeck));
    // Back to front: legs, torso, arms, head.
    b.Slot("legL", "legL", Art(ArtId::PelloLegLeft));
    b.Slot("legR", "legR", Art(ArtId::PelloLegRight));
    b.Slot("torso", "torso", Art(ArtId::PelloTorso));
    b.Slot("armL", "armL", Art(ArtId::PelloArmLeft));
    b.Slot("armR", "armR", Art(ArtId::PelloArmRight));
    b.Slot("head", "head", Art(ArtId::PelloHead));

    // Breathing: the chest swells, the head rides on it and the arms sway a little.
    b.Clip("mcs01_persian_idle", 1.6f)
        .Scale("torso", {{0, {1, 1}, Ease::InOut}, {0.8f, {1.03f, 1.045f}, Ease::InOut}, {1.6f, {1, 1}}})
        .Translate("head", {{0, {0, 0}, Ease::InOut}, {0.8f, {0, 0.018f}, Ease::InOut}, {1.6f, {0, 0}}})
        .Rotate("head", {{0, 0, Ease::InOut}, {0.8f, 2, Ease::InOut}, {1.6f, 0}})
        .Rotate("armL", {{0, 0, Ease::InOut}, {0.8f, -5, Ease::InOut}, {1.6f, 0}})
        .Rotate("armR", {{0, 0, Ease::InOut}, {0.8f, 5, Ease::InOut}, {1.6f, 0}});

    // A crouch, then stretched up with arms high and legs tucked, settling as he reaches the top.
    b.Clip("mcs01_persian_jump", 0.45f)
        .Translate("hips", {{0, {0, -0.06f}, Ease::Out}, {0.08f, {0, 0.04f}, Ease::InOut}, {0.45f, {0, 0}}})
        .Scale("torso", {{0, {1.06f, 0.9f}, Ease::Out}, {0.1f, {0.95f, 1.08f}, Ease::InOut}, {0.45f, {1, 1}}})
        .Rotate("armL", {{0, 20, Ease::Out}, {0.1f, -150, Ease::InOut}, {0.45f, -120}})
        .Rotate("armR", {{0, -20, Ease::Out}, {0.1f, 150, Ease::InOut}, {0.45f, 120}})
        .Rotate("legL", {{0, 0, Ease::Out}, {0.12f, -22, Ease::InOut}, {0.45f, -8}})
        .Rotate("legR", {{0, 0, Ease::Out}, {0.12f, 22, Ease::InOut}, {0.45f, 8}})
        .Rotate("head", {{0, -4, Ease::Out}, {0.12f, 6, Ease::InOut}, {0.45f, 0}});

    // Losing his footing: he teeters from side to side, arms windmilling.
    b.Clip("mcs01_persian_incline", 0.7f)
        .Rotate("hips", {{0, -9, Ease::InOut}, {0.35f, 9, Ease::InOut}, {0.7f, -9}})
        .Rotate("head", {{0, 8, Ease::InOut}, {0.35f, -8, Ease::InOut}, {0.7f, 8}})
        .Rotate("armL", {{0, -60, Ease::InOut},
                         {0.175f, -170, Ease::InOut},
                         {0.35f, -60, Ease::InOut},
                         {0.525f, -170, Ease::InOut},
                         {0.7f, -60}})
        .Rotate("armR", {{0, 170, Ease::InOut},
                         {0.175f, 60, Ease::InOut},
                         {0.35f, 170, Ease::InOut},
                         {0.525f, 60, Ease::InOut},
                         {0.7f, 170}})
        .Rotate("legL", {{0, 0, Ease::InOut}, {0.35f, -15, Ease::InOut}, {0.7f, 0}})
        .Rotate("legR", {{0, 15, Ease::InOut}, {0.35f, 0, Ease::InOut}, {0.7f, 15}});

    // Struck: arms flung up, legs apart, tipping back.
    b.Clip("mcs01_persian_fall", 0.35f)
        .Rotate("hips", {{0, 0, Ease::Out}, {0.35f, 14}})
        .Rotate("armL", {{0, 0, Ease::Out}, {0.2f, -165, Ease::InOut}, {0.35f, -150}})
        .Rotate("armR", {{0, 0, Ease::Out}, {0.2f, 165, Ease::InOut}, {0.35f, 150}})
        .Rotate("legL", {{0, 0, Ease::Out}, {0.35f, -28}})
        .Rotate("legR", {{0, 0, Ease::Out}, {0.35f, 28}})
        .Rotate("head", {{0, 0, Ease::Out}, {0.35f, 12}})
        .Scale("head", {{0, {1, 1}, Ease::Out}, {0.1f, {1.1f, 1.1f}, Ease::InOut}, {0.35f, {1, 1}}});
    return b.Build();
}

std::shared_ptr<const engine::SkeletonData> MakeDoubleJumpMarkerRig() {
    engine::SkeletonBuilder b;
    b.Bone("root");
    b.Bone("rays", "root", {}, 0, {1.3f, 1.3f});
    b.Bone("ring", "root");
    b.Slot("rays", "rays", {.sprite = Art(ArtId::StarBurst), .color = {1, 0.85f, 0.35f, 0.55f}});
    b.Slot("ring", "ring", {.sprite = Art(ArtId::Ring), .color = {0.55f, 0.95f, 1, 0.9f}});
    b.Clip("pulse", 1.2f)
        .Rotate("rays", {{0, 0}, {1.2f, -120}})
        .Scale(
            "ring",
            {{0, {0.85f, 0.85f}, Ease::InOut}, {0.6f, {1.05f, 1.05f}, Ease::InOut}, {1.2f, {0.85f, 0.85f}}})
        .Tint("ring",
              {{0, {1, 1, 1, 0.6f}, Ease::InOut}, {0.6f, {1, 1, 1, 1}, Ease::InOut}, {1.2f, {1, 1, 1, 0.6f}}})
        .Tint(
            "rays",
            {{0, {1, 1, 1, 0.7f}, Ease::InOut}, {0.6f, {1, 1, 1, 1}, Ease::InOut}, {1.2f, {1, 1, 1, 0.7f}}});
    return b.Build();
}
