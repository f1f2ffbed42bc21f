/*
 * Drives coroutines and delayed invocations through a test engine that advances by fixed frames of
 * 1/60 s, so waits can be checked to the exact frame. Runner leaves a trace of its progress in
 * steps and invoked, and the fixture puts a fresh one on an object in an empty scene for each
 * test. The cases cover both clocks, cancelling, and what is left in the schedulers once the owner
 * is switched off or destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/time.h"
#include "platform/routine/invoke_scheduler.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

class Runner : public Component {
public:
    std::vector<int> steps;
    int invoked = 0;
    void Hit() { ++invoked; }
    // The zero-delay call is made while an invocation is firing, to show that it lands in a later
    // frame and not in the same pass.
    void HitAndReschedule() {
        ++invoked;
        Invoke(&Runner::Hit, 0);
    }

    Routine Waits(double game, double real) {
        steps.push_back(1);
        co_await WaitForSeconds(game);
        steps.push_back(2);
        co_await WaitForSecondsRealtime(real);
        steps.push_back(3);
    }
    // Never finishes by itself, so it ends only by being stopped from outside.
    Routine EveryFrame() {
        for (;;) {
            steps.push_back(0);
            co_await NextFrame();
        }
    }
};

struct RoutineTest : ::testing::Test {
    TestEngine engine;
    Runner* runner = nullptr;
    GameObject* object = nullptr;
    void SetUp() override {
        object = &engine.EmptyScene().CreateObject("runner");
        runner = &object->AddComponent<Runner>();
    }
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartAndWaitsCountFrames) {
    runner->StartCoroutine(runner->Waits(0.5, 0.25));
    EXPECT_EQ(runner->steps, std::vector<int>{1});
    engine.Step(29);
    EXPECT_EQ(runner->steps.size(), 1u);
    engine.Step(1);  // 30 frames of 1/60 s is half a second
    EXPECT_EQ(runner->steps.size(), 2u);
    // The real-time wait of 0.25 s starts when the first wait ends: 15 frames of 1/60 s.
    engine.Step(15);
    EXPECT_EQ(runner->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, GameWaitsFreezeAtTimeScaleZeroWhileRealWaitsGoOn) {
    runner->StartCoroutine(runner->Waits(0.1, 0));
    engine->time().SetTimeScale(0);
    engine.Step(120);
    EXPECT_EQ(runner->steps.size(), 1u);
    // Invoke runs on game time too, so 60 frames at scale zero bring it no nearer.
    runner->Invoke(&Runner::Hit, 0.1f);
    engine.Step(60);
    EXPECT_EQ(runner->invoked, 0);

    Runner& other = object->AddComponent<Runner>();
    other.StartCoroutine(other.Waits(0, 0.5));
    // Half a second is 30 frames; the extra one leaves room for the zero-length game wait before
    // it.
    engine.Step(31);
    EXPECT_EQ(other.steps, (std::vector<int>{1, 2, 3}));  // real-time wait ends despite the pause

    engine->time().SetTimeScale(1);
    // Six frames make 0.1 s, the whole of both delays, as none of the paused frames counted
    // towards them.
    engine.Step(6);
    EXPECT_EQ(runner->steps.size(), 2u);
    EXPECT_EQ(runner->invoked, 1);
}

TEST_F(RoutineTest, RoutinesStopWithTheirObject) {
    runner->StartCoroutine(runner->EveryFrame());
    engine.Step(3);
    // One entry from the start itself and one from each of the three frames.
    EXPECT_EQ(runner->steps.size(), 4u);
    object->SetActive(false);
    engine.Step(3);
    object->SetActive(true);
    engine.Step(3);
    EXPECT_EQ(runner->steps.size(), 4u) << "a routine must not survive its object's deactivation";

    RoutineHandle h = runner->StartCoroutine(runner->EveryFrame());
    runner->StopCoroutine(h);
    runner->StopCoroutine(h);  // a stale handle is harmless
    engine.Step(2);
    // The fifth entry was made inside StartCoroutine; the two frames after the stop add none.
    EXPECT_EQ(runner->steps.size(), 5u);

    runner->StartCoroutine(runner->EveryFrame());
    engine->world().Destroy(*object);
    engine.Step(2);
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, InvocationsFireOnceByNameAndCanBeCancelled) {
    runner->Invoke(&Runner::Hit, 0.5f);
    EXPECT_TRUE(runner->IsInvoking(&Runner::Hit));
    engine.Step(29);
    EXPECT_EQ(runner->invoked, 0);
    engine.Step(1);
    EXPECT_EQ(runner->invoked, 1);
    engine.Step(60);
    EXPECT_EQ(runner->invoked, 1);

    runner->Invoke(&Runner::Hit, 0.1f);
    runner->Invoke(&Runner::HitAndReschedule, 0.1f);
    // Cancelling goes by method, so the pending HitAndReschedule stays and takes the count from 1
    // to 2.
    runner->CancelInvoke(&Runner::Hit);
    engine.Step(6);
    EXPECT_EQ(runner->invoked, 2)
        << "only the uncancelled method fires; its own new invocation waits a frame";
    engine.Step(1);
    EXPECT_EQ(runner->invoked, 3);

    runner->Invoke(&Runner::Hit, 0.1f);
    engine->world().Destroy(*object);
    engine.Step(10);
    // The pending call is dropped with its object, not left to fire on it.
    EXPECT_EQ(engine->invokes().count(), 0u);
}
