/*
 * Steps a small scene frame by frame and records when a Blink component flips its target between
 * shown and hidden. The target is a child of the object that carries the component, so hiding that
 * holder stops the routine without touching the target's own flag. Activating the holder starts
 * the count.
 */
#include "widgets/blink.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

using test_support::TestEngine;

namespace {

struct BlinkTest : ::testing::Test {
    TestEngine engine;
    engine::Scene& scene = engine.EmptyScene();
    engine::GameObject& holder = scene.CreateObject("Holder");
    engine::GameObject& light = holder.CreateChild("Light");
    Blink* blink = nullptr;

    void SetUp() override {
        // The component is added while the holder is inactive, so that m_blinkObject is set before
        // the activation that starts the blinking.
        holder.SetActive(false);
        blink = &holder.AddComponent<Blink>();
        blink->m_blinkObject = &light;
        holder.SetActive(true);
    }
    /// The frames after which the light changed, within `frames` frames.
    std::vector<int> Changes(int frames) {
        std::vector<int> changes;
        bool shown = light.activeSelf();
        for (int i = 1; i <= frames; ++i) {
            engine.Step();
            if (light.activeSelf() != shown) changes.push_back(i), shown = light.activeSelf();
        }
        return changes;
    }
};

}  // namespace

TEST_F(BlinkTest, TogglesEveryHalfSecondOfGameTime) {
    // A half second is 30 frames, so 95 frames hold three changes and the fourth would come at
    // 120.
    EXPECT_EQ(Changes(95), (std::vector<int>{30, 60, 90}));
    EXPECT_FALSE(light.activeSelf()) << "hidden, shown, hidden";
}

TEST_F(BlinkTest, StandsStillWhileGameTimeDoes) {
    engine->time().SetTimeScale(0);
    EXPECT_TRUE(Changes(60).empty());
    engine->time().SetTimeScale(1);
    EXPECT_EQ(Changes(30), (std::vector<int>{30}));
}

TEST_F(BlinkTest, StopsWhenItsObjectIsHiddenAndStartsAfreshWhenShownAgain) {
    // One change falls at frame 30 and 10 more frames pass; if they still counted after the
    // restart, the next change would come at 20.
    Changes(40);
    holder.SetActive(false);
    EXPECT_FALSE(blink->m_isBlink);
    const bool shown = light.activeSelf();
    engine.Step(60);
    EXPECT_EQ(light.activeSelf(), shown);
    holder.SetActive(true);
    EXPECT_EQ(Changes(31), (std::vector<int>{30})) << "the half second counts from the new start";
}

TEST_F(BlinkTest, WithoutAnObjectItDoesNothing) {
    engine::GameObject& lone = scene.CreateObject("Lone");
    lone.SetActive(false);
    Blink& empty = lone.AddComponent<Blink>();
    lone.SetActive(true);
    EXPECT_TRUE(empty.m_isBlink);
    engine.Step(60);  // no routine touches a missing object
    EXPECT_TRUE(lone.activeSelf());
}
