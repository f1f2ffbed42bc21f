/*
 * Builds the popup's skeleton in code and puts it, inactive, into the scene. BuildRig hangs a
 * burst and a text bone from one root, so each can move, scale and fade alone, and keys both in a
 * single clip. MakePlusScorePopup wraps that rig in an object and hands it back for the caller to
 * show.
 */
#include "play/plus_score_popup.h"

#include "assets/art/art.h"
#include "base/sorting_order.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_builder.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

constexpr float kLength = 1.0f;

std::shared_ptr<const engine::SkeletonData> BuildRig() {
    using engine::Ease;
    // Both tints are white and differ in alpha alone, so blending between them fades the art
    // without shifting its colours.
    const engine::Color opaque = engine::Color::White(), clear{1, 1, 1, 0};
    engine::SkeletonBuilder b;
    b.Bone("root");
    b.Bone("burst", "root");
    b.Bone("text", "root");
    b.Slot("burst", "burst", Art(ArtId::PlusThreeBurst));
    b.Slot("text", "text", Art(ArtId::PlusThree));
    // The text overshoots to 1.25 at 0.14 s and settles at 1 by 0.26 s.
    b.Clip("animation", kLength)
        .Scale("text", {{0, {0.2f, 0.2f}, Ease::Out}, {0.14f, {1.25f, 1.25f}, Ease::InOut}, {0.26f, {1, 1}}})
        .Translate("text", {{0, {0, -0.1f}, Ease::Out}, {kLength, {0, 0.8f}}})
        .Tint("text", {{0, opaque}, {0.6f, opaque, Ease::In}, {kLength, clear}})
        .Rotate("burst", {{0, 0}, {kLength, 90}})
        .Scale("burst", {{0, {0.3f, 0.3f}, Ease::Out}, {0.22f, {1.15f, 1.15f}}, {kLength, {1.5f, 1.5f}}})
        .Tint("burst", {{0, clear}, {0.08f, opaque}, {0.3f, {1, 1, 1, 0.8f}}, {0.7f, clear}})
        .Visible("text", {{0, true}, {kLength, false}})
        .Visible("burst", {{0, true}, {kLength, false}});
    return b.Build();
}

}  // namespace

engine::GameObject& MakePlusScorePopup(engine::Scene& scene) {
    engine::GameObject& popup = scene.CreateObject("PlusScoreSpine");
    popup.AddComponent<engine::SkeletonAnimation>(BuildRig()).sortingOrder = SortingOrder::PLUS_SCORE;
    // Hidden until the first double-jump landing shows it; the clip's last frame is invisible, so it
    // may stay shown afterwards.
    popup.SetActive(false);
    return popup;
}
