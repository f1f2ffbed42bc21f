/*
 * Checks how an AnimationState advances a clip and how a SkeletonPose turns the clip and time into
 * bone and slot values. The fixture shares one small rig: a test sets an animation on track 0,
 * calls Update with seconds, then reads the state directly or through Pose(), which recomputes the
 * pose on demand. Events and completions are collected by callbacks into fixture fields, so tests
 * can compare their order and number.
 */
#include "platform/anim/animation_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/skeleton_builder.h"
#include "platform/anim/skeleton_pose.h"

using namespace engine;

namespace {

/// root → arm (1 unit right of root) → hand (1 unit along the arm).
std::shared_ptr<const SkeletonData> Rig() {
    SkeletonBuilder b;
    b.Bone("root");
    b.Bone("arm", "root", {1, 0});
    b.Bone("hand", "arm", {1, 0});
    b.Slot("arm", "arm", Attachment{.size = {1, 0.2f}});
    b.Slot("hand", "hand", Attachment{.shape = Attachment::Shape::Ellipse, .size = {0.3f, 0.3f}});
    // A key is a time in seconds followed by its value, here an angle in degrees. The clips last
    // one second, so a time is also the fraction of the clip played.
    b.Clip("swing", 1).Rotate("arm", {{0, 0}, {1, 90}});
    b.Clip("late", 1).Rotate("arm", {{0.5f, 30}, {0.25f, 10}});  // given out of order
    b.Clip("inout", 1).Rotate("arm", {{0, 0, Ease::InOut}, {1, 90}});
    b.Clip("in", 1).Rotate("arm", {{0, 0, Ease::In}, {1, 90}});
    b.Clip("out", 1).Rotate("arm", {{0, 0, Ease::Out}, {1, 90}});
    b.Clip("step", 1).Rotate("arm", {{0, 0, Ease::Step}, {1, 90}});
    // The single rotation and scale keys hold for the whole clip, so only the root's height
    // changes with time: 2 units per second.
    b.Clip("reach", 1)
        .Translate("root", {{0, {0, 0}}, {1, {0, 2}}})
        .Rotate("arm", {{0, 90}})
        .Scale("root", {{0, {2, 2}}});
    b.Clip("fade", 1)
        .Tint("hand", {{0, Color::White()}, {1, Color{1, 0, 0, 0}}})
        .Visible("arm", {{0.5f, false}, {0.75f, true}});
    // Also given out of time order. "a" and "b" share the time 0.5 and are expected to fire in the
    // order in which they were added.
    b.Clip("events", 1)
        .Event(0.5f, "a")
        .Event(0, "start")
        .Event(0.25f, "quarter")
        .Event(0.5f, "b")
        .Event(1, "end");
    return b.Build();
}

class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() {
        // The state needs its data before SetAnimation can find a clip, and the pose is sized from
        // the same skeleton. Both callbacks capture this fixture, whose fields they fill.
        state.SetData(data);
        pose.Reset(data->skeleton);
        state.onEvent = [this](const std::string& name) { events.push_back(name); };
        state.onComplete = [this] { ++completions; };
    }
    // Samples the state's current clip at its current time. The result refers to the fixture's one
    // pose, so the next call overwrites it.
    const SkeletonPose& Pose() {
        pose.Compute(data->skeleton, state.currentClip(), state.time());
        return pose;
    }
    float ArmRotation() { return Pose().bones()[1].rotation; }
    Vector2 WorldOrigin(int bone) { return Pose().bones()[size_t(bone)].world.Apply({0, 0}); }

    std::shared_ptr<const SkeletonData> data = Rig();
    AnimationState state;
    SkeletonPose pose;
    std::vector<std::string> events;
    int completions = 0;
};

TEST_F(AnimationStateTest, BonesMoveBetweenKeysAsTheirEaseSays) {
    struct Case {
        const char* clip;
        float time;
        float rotation;
    };
    // Worked eases over 90 degrees: InOut at 0.25 is 3 * 0.25² - 2 * 0.25³ = 0.15625, In at 0.5 is
    // 0.5² = 0.25 and Out at 0.5 is 1 - 0.5² = 0.75. Step holds 0 until the next key is reached.
    // "late" holds 10 before its first key at 0.25, is halfway from 10 to 30 at 0.375, and holds
    // 30 after 0.5.
    const Case cases[] = {
        {"swing", 0.5f, 45}, {"swing", 0.25f, 22.5f}, {"inout", 0.25f, 90 * 0.15625f},
        {"in", 0.5f, 22.5f}, {"out", 0.5f, 67.5f},    {"step", 0.99f, 0},
        {"step", 1, 90},     {"late", 0.1f, 10},      {"late", 0.375f, 20},
        {"late", 0.9f, 30},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(state.SetAnimation(0, c.clip, false));
        state.Update(c.time);
        EXPECT_NEAR(ArmRotation(), c.rotation, 1e-3f) << c.clip << " at " << c.time;
    }
}

TEST_F(AnimationStateTest, ChildrenFollowTheirParentsTransforms) {
    state.SetAnimation(0, "swing", false);
    state.Update(1);
    EXPECT_NEAR(WorldOrigin(2).x, 1, 1e-5f);  // the arm turned up a quarter: the hand is above its root
    EXPECT_NEAR(WorldOrigin(2).y, 1, 1e-5f);

    state.SetAnimation(0, "reach", false);
    state.Update(0.5f);
    // root moved up 1 and doubled in size; the arm points up from 2 units right of it.
    EXPECT_NEAR(WorldOrigin(1).x, 2, 1e-5f);
    EXPECT_NEAR(WorldOrigin(1).y, 1, 1e-5f);
    EXPECT_NEAR(WorldOrigin(2).x, 2, 1e-5f);
    // The hand lies one unit along the arm, which the root's scale doubles: 1 + 2 = 3. The root's
    // scale also puts the arm at x = 2.
    EXPECT_NEAR(WorldOrigin(2).y, 3, 1e-5f);
}

TEST_F(AnimationStateTest, BonesAndSlotsWithoutKeysKeepTheSetupPose) {
    state.SetAnimation(0, "reach", false);
    state.Update(0.5f);
    state.SetAnimation(0, "fade", false);
    state.Update(0.25f);
    // In the setup pose nothing is turned or scaled, so the offsets of arm and hand add up along
    // x: 1 + 1 = 2.
    EXPECT_NEAR(WorldOrigin(2).x, 2, 1e-5f) << "the last clip's keys must not linger";
    EXPECT_NEAR(WorldOrigin(2).y, 0, 1e-5f);
}

TEST_F(AnimationStateTest, SlotColourAndVisibilityFollowTheirKeys) {
    state.SetAnimation(0, "fade", false);
    state.Update(0.25f);
    // A quarter of the way from white to transparent red: alpha and green both fall from 1 to
    // 0.75.
    EXPECT_NEAR(Pose().slots()[1].color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(Pose().slots()[1].color.g, 0.75f, 1e-5f);
    EXPECT_FALSE(Pose().slots()[0].visible) << "before its first key a slot shows that key's value";
    // Now at 0.6, between the false key at 0.5 and the true key at 0.75. Visibility does not
    // blend: the earlier key holds until the later one is reached, as the check at 0.8 shows.
    state.Update(0.35f);
    EXPECT_FALSE(Pose().slots()[0].visible);
    EXPECT_TRUE(Pose().slots()[1].visible) << "a slot without visibility keys keeps its setup";
    state.Update(0.2f);
    EXPECT_TRUE(Pose().slots()[0].visible);
}

TEST_F(AnimationStateTest, ALoopWrapsAndCompletesAtEveryPass) {
    state.SetAnimation(0, "swing", true);
    state.Update(0.75f);
    EXPECT_FALSE(state.IsComplete());
    // 0.75 + 0.5 = 1.25 wraps to 0.25 and counts one completed pass. The remainder is kept, so a
    // loop does not lose time at its seam.
    state.Update(0.5f);
    EXPECT_NEAR(state.time(), 0.25f, 1e-5f);
    EXPECT_NEAR(ArmRotation(), 22.5f, 1e-3f);
    EXPECT_TRUE(state.IsComplete());
    EXPECT_EQ(completions, 1);
    // One step can finish several passes: 0.25 + 2 crosses the end twice, which takes the count
    // from 1 to 3.
    state.Update(2);
    EXPECT_EQ(completions, 3);
    EXPECT_NEAR(state.time(), 0.25f, 1e-4f);
}

TEST_F(AnimationStateTest, AClipPlayedOnceCompletesOnceAndHoldsItsLastFrame) {
    state.SetAnimation(0, "swing", false);
    state.Update(0.9f);
    EXPECT_FALSE(state.IsComplete());
    // 0.9 + 0.6 goes beyond the one-second clip, so the time is held at 1 instead of wrapping.
    state.Update(0.6f);
    EXPECT_TRUE(state.IsComplete());
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(state.time(), 1);
    state.Update(5);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(ArmRotation(), 90, 1e-4f);
}

TEST_F(AnimationStateTest, EventsFireOncePerPassWhateverTheSteps) {
    const std::vector<std::string> twoPassesAndABit = {"start",   "quarter", "a", "b",   "end",   "start",
                                                       "quarter", "a",       "b", "end", "start", "quarter"};
    // Each plan adds up to 2.4 seconds: 144 / 60, 8 * 0.3, 2.4 and 0.7 + 1.7. That is two passes
    // of five events, then "start" and "quarter" of the third, which stops before the events at
    // 0.5.
    const std::vector<std::vector<float>> stepPlans = {
        std::vector<float>(144, 1.0f / 60), std::vector<float>(8, 0.3f), {2.4f}, {0.7f, 1.7f}};
    for (const auto& steps : stepPlans) {
        events.clear();
        state.SetAnimation(0, "events", true);
        for (float dt : steps) state.Update(dt);
        EXPECT_EQ(events, twoPassesAndABit) << steps.size() << " steps";
    }
}

TEST_F(AnimationStateTest, AClipPlayedOnceFiresItsEventsOnceEvenInOneLongStep) {
    state.SetAnimation(0, "events", false);
    state.Update(10);
    state.Update(10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "quarter", "a", "b", "end"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationStateTest, NothingFiresOrMovesAtTimeScaleZero) {
    state.SetAnimation(0, "events", false);
    // Even the event at time 0 waits until time really moves. With a scale of 2, the later step of
    // 0.2 advances the clip by 0.4.
    state.timeScale = 0;
    state.Update(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(state.time(), 0);
    state.timeScale = 2;
    state.Update(0.2f);
    EXPECT_NEAR(state.time(), 0.4f, 1e-6f);
}

TEST_F(AnimationStateTest, ACallbackThatChangesTheAnimationEndsTheOldOnesStep) {
    state.SetAnimation(0, "events", false);
    state.onEvent = [this](const std::string& name) {
        events.push_back(name);
        if (name == "a") state.SetAnimation(0, "swing", false);
    };
    // The step would reach the end of "events", but the switch at 0.5 drops the rest of it: "b",
    // "end" and the completion are not reported, and the new clip does not inherit the remaining
    // time.
    state.Update(2);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "quarter", "a"}));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(state.currentAnimationName(), "swing");
    EXPECT_EQ(state.time(), 0);
}

TEST_F(AnimationStateTest, AnUnknownNameKeepsTheCurrentAnimationPlaying) {
    state.SetAnimation(0, "swing", true);
    state.Update(0.5f);
    // A refused call returns false and leaves clip, loop flag and time as they were, so the
    // caller's animation goes on without a jump.
    EXPECT_FALSE(state.SetAnimation(0, "no such clip", false));
    EXPECT_FALSE(state.SetAnimation(1, "step", false)) << "only track 0 plays";
    EXPECT_EQ(state.currentAnimationName(), "swing");
    EXPECT_TRUE(state.loop());
    EXPECT_NEAR(state.time(), 0.5f, 1e-6f);
}

TEST_F(AnimationStateTest, SettingTheSameAnimationRestartsIt) {
    state.SetAnimation(0, "swing", false);
    state.Update(2);
    ASSERT_TRUE(state.IsComplete());
    // Naming the clip that is already current is not a no-op: it clears the completed flag and
    // goes back to time 0.
    state.SetAnimation(0, "swing", false);
    EXPECT_FALSE(state.IsComplete());
    EXPECT_EQ(state.time(), 0);
    EXPECT_NEAR(ArmRotation(), 0, 1e-6f);
}

}  // namespace
