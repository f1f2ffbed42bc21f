/*
 * Feeds a builder with duplicate names and missing references and checks that the built data holds
 * just the valid definitions, with later references and indices still consistent.
 */
#include "platform/anim/skeleton_builder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SkeletonBuilderTest, DefinitionsThatReferToNothingAreSkippedAndTheRestKept) {
    SkeletonBuilder b;
    b.Bone("root");
    b.Bone("root");                      // taken
    b.Bone("arm", "shoulder");           // no such parent
    b.Bone("leg", "root", {0, -1}, 10);  // fine
    b.Slot("body", "root", nullptr);
    b.Slot("shoe", "foot", nullptr);  // no such bone
    b.Clip("walk", 1)
        .Rotate("arm", {{0, 10}})
        .Rotate("leg", {{1, 20}, {0, 5}})
        .Tint("shoe", {{0, Color::Black()}});
    b.Clip("walk", 2);  // taken: the first keeps the name
    auto data = b.Build();

    ASSERT_EQ(data->skeleton.bones.size(), 2u);
    EXPECT_EQ(data->skeleton.bones[1].name, "leg");
    EXPECT_EQ(data->skeleton.bones[1].parent, 0);
    EXPECT_EQ(data->skeleton.slots.size(), 1u);
    const SkeletonAnimationClip* walk = data->FindClip("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->duration, 1);
    // The "arm" keys are dropped with their bone, which leaves the track for "leg". Its index is
    // 1, directly after the root, because a refused bone takes no place in the list.
    ASSERT_EQ(walk->bones.size(), 1u);
    EXPECT_EQ(walk->bones[0].bone, 1);
    EXPECT_EQ(walk->bones[0].rotate[0].time, 0) << "keys are sorted by time";
    EXPECT_TRUE(walk->slots.empty());

    // Build() hands over what was gathered, so a second call returns a skeleton without bones.
    EXPECT_TRUE(b.Build()->skeleton.bones.empty()) << "a built builder starts afresh";
}

}  // namespace
