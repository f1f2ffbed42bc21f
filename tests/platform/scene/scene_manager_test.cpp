/*
 * Loads a scene of four building steps, one step a frame, while the old scene stays active, and
 * holds the finished load back until activation is allowed. The switch then happens in a single
 * step, and an object marked with DontDestroyOnLoad is found in the persistent scene afterwards.
 */
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

TEST(SceneManager, LoadsOverSeveralFramesAndHoldsActivation) {
    TestEngine engine;
    engine.EmptyScene("First");
    GameObject& keeper = engine->scenes().activeScene()->CreateObject("keeper");
    engine->world().DontDestroyOnLoad(keeper);
    engine->scenes().activeScene()->CreateObject("doomed");

    int built = 0;
    engine->scenes().Register("Next", [&] {
        SceneSteps steps;
        for (int i = 0; i < 4; ++i)
            steps.push_back([&](Scene& s) { s.CreateObject("part" + std::to_string(built++)); });
        return steps;
    });
    auto op = engine->scenes().LoadSceneAsync("Next");
    op->allowSceneActivation = false;
    engine.Step(3);
    EXPECT_EQ(built, 3);
    // Building fills progress up to 0.9, so three of four steps give 0.9 * 3 / 4 = 0.675.
    EXPECT_NEAR(op->progress, 0.675f, 1e-5);
    engine.Step(5);
    EXPECT_EQ(built, 4);
    EXPECT_FLOAT_EQ(op->progress, 0.9f) << "a held load waits just short of completion";
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "First");

    op->allowSceneActivation = true;
    engine.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "Next");
    // Four roots are the four parts alone: neither the first scene's object nor the keeper is
    // among them.
    EXPECT_EQ(engine->scenes().activeScene()->rootTransforms().size(), 4u);
    EXPECT_EQ(engine->scenes().persistentScene().rootTransforms().size(), 1u) << "the kept object survives";
    EXPECT_EQ(keeper.name(), "keeper");
}
