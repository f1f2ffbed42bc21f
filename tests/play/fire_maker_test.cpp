/*
 * Checks how the firework spawner times, places, pools and hides its fireworks. Most tests build
 * their own spawner in the play scene from small test fireworks, so that lifetime and looping are
 * known; the others use the scene's spawner or its firework templates. A firework moves from the
 * playing list of its type to that type's pool when its effects finish, and a later launch of the
 * same type takes it back. The type is picked inside AddFireCracker, so the tests work it out
 * afterwards from the lists instead of expecting a certain one.
 */
#include "play/fire_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/game_manager.h"
#include "platform/fx/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "play/fire_cracker.h"
#include "support/test_app.h"

using test_support::TestApp;

namespace {

/// A firework of one effect that bursts at once and lasts `lifetime` seconds, or for good when
/// `looping`.
engine::Template TestFirework(float lifetime, bool looping) {
    // Both values are captured by copy, because the spawner calls the template long after this
    // function has returned.
    return [lifetime, looping](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateObject("TestFirework");
        engine::ParticleSystemSettings s;
        s.playOnAwake = false;
        s.looping = looping;
        s.duration = 0.05f;
        // With no steady rate, the single burst at time 0 is the only source: one particle for
        // each 0.05 second cycle.
        s.rateOverTime = 0;
        s.bursts = {{0, 1}};
        s.startLifetime = lifetime;
        root.AddComponent<engine::ParticleSystem>(s);
        root.AddComponent<FireCracker>();
        return root;
    };
}

struct FireMakerTest : ::testing::Test {
    TestApp app;
    engine::Transform* camera = nullptr;
    void SetUp() override {
        ASSERT_TRUE(app.ReachHome());
        camera = &app.engine().mainCamera()->transform();
    }
    /// A spawner of our own in the play scene, placed as the scene places the real one.
    FireMaker& MakeSpawner(const engine::Template& firework) {
        engine::GameObject& object = app.play()->gameObject().scene().CreateObject("TestFireMaker");
        object.transform().SetLocalPosition({GameManager::Instance().ScreenRectX() * 0.5f, 0, 0});
        auto& maker = object.AddComponent<FireMaker>();
        maker.m_cameraTr = camera;
        // The same template fills both type slots, so a test behaves alike whichever type is
        // drawn.
        maker.m_fireCracker = {firework, firework};
        return maker;
    }
    static size_t Playing(const FireMaker& maker) {
        return maker.playing(0).size() + maker.playing(1).size();
    }
    /// Sets off one firework and returns it: the newest of the type whose list grew.
    static FireCracker& SetOff(FireMaker& maker) {
        // The sizes must be taken before the launch, since the grown list is the only sign of the
        // type used. With sizes 2 and 3 before and 2 and 4 after, type 0 did not grow, so the
        // result is the last entry of type 1.
        size_t before[2] = {maker.playing(0).size(), maker.playing(1).size()};
        maker.AddFireCracker();
        int type = maker.playing(0).size() > before[0] ? 0 : 1;
        EXPECT_EQ(maker.playing(type).size(), before[type] + 1);
        return *maker.playing(type).back();
    }
};

}  // namespace

TEST_F(FireMakerTest, TheScenesFireworksStartWithTheHomeScreen) {
    EXPECT_EQ(Playing(*app.play()->m_fireMaker), 1u);
}

TEST_F(FireMakerTest, OneFireworkAtOnceThenOneEveryThreeSecondsAndNeverEndingOnesStayListed) {
    FireMaker& maker = MakeSpawner(TestFirework(1, true));
    maker.StartFireCracker();
    EXPECT_EQ(Playing(maker), 1u);
    // At 60 frames a second the 3 second interval is 180 frames: 179 must add nothing and the next
    // one must add the second firework.
    app.Step(179);
    EXPECT_EQ(Playing(maker), 1u);
    app.Step(1);
    EXPECT_EQ(Playing(maker), 2u);
    app.Step(180);
    EXPECT_EQ(Playing(maker), 3u);
    app.Step(720);  // four more, one every 3 s
    EXPECT_EQ(Playing(maker), 7u) << "fireworks whose effects never stop are never pooled";
}

TEST_F(FireMakerTest, DisablingTheSpawnerStopsFurtherFireworks) {
    FireMaker& maker = MakeSpawner(TestFirework(1, true));
    maker.StartFireCracker();
    app.Step(1);
    maker.SetEnabled(false);
    // Disabling empties the playing lists but keeps the child objects, so the child count is what
    // shows whether anything new is made.
    int made = maker.transform().childCount();
    EXPECT_EQ(Playing(maker), 0u);
    app.Step(400);
    EXPECT_EQ(maker.transform().childCount(), made);
    // This firework is no longer in a playing list. Removing it must therefore change nothing, and
    // above all must not switch it off.
    maker.RemoveFireCracker(*maker.transform().GetChild(0)->gameObject().GetComponent<FireCracker>());
    EXPECT_TRUE(maker.transform().GetChild(0)->gameObject().activeSelf()) << "playing ones stay as they are";
}

TEST_F(FireMakerTest, EachTypeReusesItsOwnMostRecentlyPooledFirework) {
    FireMaker& maker = MakeSpawner(TestFirework(0.1f, false));
    // The split between the two types is left to the spawner, so only the sum of 8 is checked
    // below.
    for (int i = 0; i < 8; ++i) maker.AddFireCracker();
    // Ten frames are about 0.167 seconds, enough for a particle that is born at 0 and lives 0.1
    // seconds.
    app.Step(10);  // all finish and go back to their pools
    ASSERT_EQ(Playing(maker), 0u);
    ASSERT_EQ(maker.pooled(0).size() + maker.pooled(1).size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // Copies of both pools from before the launch, in pool order. They are the reference for
        // which object had to be reused and for what must remain afterwards.
        std::vector<engine::GameObject*> before[2] = {{maker.pooled(0).begin(), maker.pooled(0).end()},
                                                      {maker.pooled(1).begin(), maker.pooled(1).end()}};
        FireCracker& fire = SetOff(maker);
        const int type = fire.FireType();
        EXPECT_TRUE(fire.gameObject().activeSelf());
        // Eight launches follow eight pooled fireworks, but the types may fall differently this
        // time, so one pool can run out while the other still holds some.
        if (before[type].empty()) {
            // This type's pool ran dry: a new object, never one of the other type's.
            EXPECT_EQ(std::count(before[1 - type].begin(), before[1 - type].end(), &fire.gameObject()), 0);
        } else {
            EXPECT_EQ(&fire.gameObject(), before[type].back()) << "last in, first out";
            // Dropping the reused entry from the copy turns it into the expected pool. The loop
            // below can then compare both types the same way, the untouched one included.
            before[type].pop_back();
        }
        for (int t : {0, 1})
            EXPECT_TRUE(std::equal(before[t].begin(), before[t].end(), maker.pooled(t).begin(),
                                   maker.pooled(t).end()))
                << "only the firework's own pool gave one up";
    }
}

TEST_F(FireMakerTest, FireworksBurstAcrossTheViewThreeToSixUnitsAboveItsBottom) {
    FireMaker& maker = *app.play()->m_fireMaker;
    const float width = GameManager::Instance().ScreenRectX();
    // The second pass raises the camera to show that the height follows the view and not the
    // world. The bottom edge is 3.68 - 5.68 = -2 at first and 27.68 - 5.68 = 22 after the climb,
    // so bursts belong in 1 to 4 and then in 25 to 28.
    for (float climb : {0.0f, 24.0f}) {
        engine::Vector3 eye = camera->position();
        camera->SetPosition({eye.x, 3.68f + climb, eye.z});
        const float bottom = camera->position().y - 5.68f;
        for (int i = 0; i < 30; ++i) {
            FireCracker& fire = SetOff(maker);
            EXPECT_EQ(fire.transform().parent(), &maker.transform());
            engine::Vector3 at = fire.transform().position();
            EXPECT_GE(at.x, 0.0f);
            EXPECT_LE(at.x, width);
            // The small tolerance absorbs float rounding from adding and subtracting the camera
            // height.
            EXPECT_GE(at.y - bottom, 3.0f - 1e-4f);
            EXPECT_LE(at.y - bottom, 6.0f + 1e-4f);
        }
    }
}

TEST_F(FireMakerTest, ACalmScreenDrawsOneFireworkInThreeAndNoneWithItsFlash) {
    struct Case {
        bool calm;
        int drawn;  // of six
        bool flashes;
    };
    for (const Case& c : {Case{false, 6, true}, Case{true, 2, false}}) {
        SCOPED_TRACE(c.calm ? "calm" : "lively");
        GameManager::Instance().SetCalmScreen(c.calm);
        FireMaker& maker = MakeSpawner({});
        // The empty templates passed to MakeSpawner are replaced before the first launch. The
        // game's own fireworks are needed here because the test firework has no object named
        // Flash.
        maker.m_fireCracker = app.play()->m_fireMaker->m_fireCracker;  // the game's own fireworks
        app.Step();
        int drawn = 0, flashes = 0;
        for (int i = 0; i < 6; ++i) {
            std::vector<engine::ParticleSystem*> systems;
            SetOff(maker).gameObject().GetComponentsInChildren(systems);
            const bool shown =
                std::any_of(systems.begin(), systems.end(), [](auto* s) { return !s->hidden; });
            // A firework counts once however many of its systems are visible. In the calm case six
            // launches must give 6 / 3 = 2 drawn ones.
            drawn += shown;
            for (engine::ParticleSystem* s : systems)
                flashes += s->gameObject().name() == "Flash" && !s->hidden;
            // Hiding must affect drawing only: a hidden system still has to play.
            EXPECT_TRUE(std::all_of(systems.begin(), systems.end(), [](auto* s) {
                return s->IsPlaying(false);
            })) << "each one goes off, drawn or not";
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(flashes > 0, c.flashes);
        app.engine().world().Destroy(maker.gameObject());
        app.Step();
    }
}
