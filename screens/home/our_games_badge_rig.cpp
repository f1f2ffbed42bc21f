/*
 * Builds the more-games badge's skeleton: a single bone carries two picture slots, and the clips
 * choose which slot shows while they move that bone.
 */
#include "screens/home/our_games_badge_rig.h"

#include "assets/art/art.h"
#include "platform/anim/skeleton_builder.h"

std::shared_ptr<const engine::SkeletonData> MakeOurGamesBadgeRig() {
    using engine::Ease;
    engine::SkeletonBuilder b;
    b.Bone("root");
    b.Bone("badge", "root");
    b.Slot("new", "badge", Art(ArtId::BadgeNew));
    b.Slot("bang", "badge", Art(ArtId::BadgeBang));

    // The tilt ends at 0 and the scale at 1, where they began, so the loop joins without a jump.
    b.Clip("new", 1.2f)
        .Visible("new", {{0, true}})
        .Visible("bang", {{0, false}})
        .Scale("badge", {{0, {1, 1}, Ease::InOut}, {0.3f, {1.16f, 1.16f}, Ease::InOut}, {0.6f, {1, 1}}})
        .Rotate(
            "badge",
            {{0, 0, Ease::InOut}, {0.7f, -10, Ease::InOut}, {0.85f, 8, Ease::InOut}, {1.0f, -4}, {1.2f, 0}});
    // The squash to 1.2 by 0.8 peaks at 0.5 s, just as the hop lands.
    b.Clip("bang", 0.9f)
        .Visible("new", {{0, false}})
        .Visible("bang", {{0, true}})
        .Translate("badge", {{0, {0, 0}, Ease::Out}, {0.25f, {0, 0.14f}, Ease::In}, {0.5f, {0, 0}}})
        .Scale("badge", {{0.45f, {1, 1}, Ease::Out}, {0.5f, {1.2f, 0.8f}, Ease::Out}, {0.65f, {1, 1}}});
    b.Clip("none", 0.1f).Visible("new", {{0, false}}).Visible("bang", {{0, false}});
    return b.Build();
}
