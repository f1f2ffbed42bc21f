/*
 * Examines a single carpet: what Init draws for it, how it moves once landed on, and how it
 * appears and leaves. Most tests take one hidden carpet of the field and call Init on it again and
 * again, either to gather statistics or until it has the wanted traits. Movement tests then call
 * SetLanding, which sets the carpet going, and step the app frame by frame. Because the same
 * object is reused, Init has to overwrite whatever the previous draw or movement left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/anim/skeleton_animation.h"
#include "platform/core/random.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "play/play_world_fixture.h"

using CustomEnum::CarpetDirection;
using CustomEnum::CarpetType;

namespace {
// On the reference screen: new carpets within ±(3.2 − 1.72) = ±1.48, turning beyond ±(3.2 − 0.86) = ±2.34.
constexpr float kHalfScreen = 6.4f * 0.5f;
constexpr float kPlaceLimit = kHalfScreen - 1.72f;
constexpr float kTurnLimit = kHalfScreen - 0.86f;
constexpr float kFrame = 1.0f / 60.0f;

struct CarpetTest : test_support::PlayWorldTest {
    // Carpet 5 is hidden at home and nobody lands on it: free to be driven by hand.
    Carpet& spare() { return *field->GetCarpet(5); }
    /// Re-draws the spare carpet until `pred` holds.
    template <class Pred>
    Carpet& SpareWhere(int carpetStep, Pred pred) {
        // The predicate is tried before the first redraw, so a carpet that already fits is kept as
        // it is and carpetStep has no effect on it. After 200 failed draws the expectation reports
        // a failure, but the test goes on with the unsuitable carpet.
        Carpet& c = spare();
        for (int i = 0; i < 200 && !pred(c); ++i) c.Init(5, carpetStep, false, false);
        EXPECT_TRUE(pred(c));
        return c;
    }
    float X(const Carpet& c) const { return c.transform().localPosition().x; }
    const std::string& Animation(Carpet& c) { return c.m_carpetSpine->state().currentAnimationName(); }
};
}  // namespace

TEST_F(CarpetTest, TheMadShareGrowsOnePointAStepUpToNinetyAndFourCarpetsInFiveCarryAPotion) {
    // At a share of 50 percent, where the spread is widest, one standard deviation is the root of
    // 0.25 / 4000, about 0.8 points.
    constexpr int kCarpets = 4000;  // a share within 3 points is nearly four standard deviations
    auto percent = [](int count, int of) { return 100.0 * count / of; };
    struct Case {
        int carpetStep;
        double madPercent;
    };
    // Summed over all the cases, unlike the counters inside the loop: at step 0 only about 400
    // carpets are mad, too few for a tight check of their potion share.
    int mad = 0, madWithPotion = 0;
    // The expected share is 10 + step, held at 90: step 20 gives 30, step 80 reaches the cap and
    // step 500 stays there.
    for (Case k : {Case{0, 10}, Case{20, 30}, Case{40, 50}, Case{80, 90}, Case{500, 90}}) {
        SCOPED_TRACE(testing::Message() << "step " << k.carpetStep);
        int madHere = 0, potions = 0, right = 0;
        for (int n = 0; n < kCarpets; ++n) {
            Carpet& c = spare();
            c.Init(5, k.carpetStep, false, false);
            const bool isMad = c.CarpetType() == CarpetType::MAD;
            const bool potion = c.m_potionObj->activeSelf();
            // Fatal on purpose: one mismatch ends the test instead of repeating the message for
            // thousands of carpets.
            ASSERT_EQ(c.m_potionBox->enabled(), potion) << "a potion can be taken exactly when it is shown";
            ASSERT_EQ(Animation(c), isMad ? "red_idle" : "blue_idle");
            madHere += isMad;
            potions += potion;
            madWithPotion += isMad && potion;
            right += c.CarpetDir() == CarpetDirection::RIGHT;
        }
        mad += madHere;
        EXPECT_NEAR(percent(madHere, kCarpets), k.madPercent, 3);
        EXPECT_NEAR(percent(potions, kCarpets), 80, 3);
        EXPECT_NEAR(percent(right, kCarpets), 50, 3) << "either way alike";
    }
    EXPECT_NEAR(percent(madWithPotion, mad), 80, 3) << "mad carpets carry potions as often";
}

TEST_F(CarpetTest, SpeedsRunFromThreeToAFastestThatGrowsWithTheClimbUncapped) {
    // The extremes themselves are compared, not just bounds, so there must be enough draws for
    // both the slowest and the fastest speed to turn up.
    constexpr int kCarpets = 2000;
    struct Case {
        int carpetStep;
        float fastest;  // 3 + 0.075 × (11 + step / 2)
    };
    double lastMean = 0;
    // The half step adds to the range: step 16 gives 3 + 0.075 × 19 = 4.425, and step 500 gives 3
    // + 0.075 × 261 = 22.575. The steps must stay in rising order, because each mean is compared
    // with the one before.
    for (Case k : {Case{0, 3.825f}, Case{16, 4.425f}, Case{30, 4.95f}, Case{500, 22.575f}}) {
        SCOPED_TRACE(testing::Message() << "step " << k.carpetStep);
        float slowest = 1e9f, fastest = 0;
        double sum = 0;
        for (int n = 0; n < kCarpets; ++n) {
            spare().Init(5, k.carpetStep, false, false);
            const float speed = spare().carpetSpeed();
            slowest = std::min(slowest, speed);
            fastest = std::max(fastest, speed);
            sum += speed;
        }
        EXPECT_EQ(slowest, 3.0f) << "never below the basic speed, and some at it";
        EXPECT_NEAR(fastest, k.fastest, 1e-4f);
        EXPECT_GT(sum / kCarpets, lastMean) << "faster on average as the run climbs";
        lastMean = sum / kCarpets;
    }
}

TEST_F(CarpetTest, TheSameSeedLaysTheSameCarpets) {
    auto lay = [&](uint64_t seed) {
        // Reseeding the engine's shared generator makes the run repeatable only while Init takes
        // all its randomness from there and none of its results from the carpet's earlier state. A
        // draw from another source would break the first comparison below.
        app.engine().random().Seed(seed);
        std::vector<std::tuple<float, CarpetType, bool, CarpetDirection, float>> carpets;
        for (int step = 0; step < 30; ++step) {
            Carpet& c = spare();
            c.Init(5, step, false, false);
            carpets.emplace_back(X(c), c.CarpetType(), c.m_potionObj->activeSelf(), c.CarpetDir(),
                                 c.carpetSpeed());
        }
        return carpets;
    };
    EXPECT_EQ(lay(42), lay(42));
    EXPECT_NE(lay(42), lay(43));
}

TEST_F(CarpetTest, TheFirstCarpetIsNormalWithoutPotionAndVisible) {
    spare().InvokeShowCreate2();
    for (int n = 0; n < 20; ++n) {
        // At step 90 nine carpets in ten would be mad, so twenty normal ones in a row cannot be
        // luck: the third argument overrides the draw.
        spare().Init(5, 90, true, true);
        EXPECT_EQ(spare().CarpetType(), CarpetType::NORMAL);
        EXPECT_FALSE(spare().m_potionObj->activeSelf());
        EXPECT_TRUE(spare().m_carpetImageObj->activeSelf());
    }
    spare().Init(5, 0, false, true);
    EXPECT_FALSE(spare().m_carpetImageObj->activeSelf()) << "the others wait for their appearance";
}

TEST_F(CarpetTest, NewCarpetsLieOnTheirRowAnywhereWithinACarpetWidthOfTheEdges) {
    float left = 0, right = 0;
    for (int n = 0; n < 600; ++n) {
        // Cycles through rows 5, 25 and 45, at heights 10, 50 and 90, to show that the height
        // follows the index alone.
        const int index = 5 + n % 3 * 20;
        spare().Init(index, 0, false, false);
        ASSERT_EQ(spare().transform().localPosition().y, 2.0f * float(index)) << "two units a row";
        left = std::min(left, X(spare()));
        right = std::max(right, X(spare()));
    }
    EXPECT_GE(left, -kPlaceLimit);
    // Together with the bound above, this wants the leftmost draw between -1.48 and -1.38: the
    // range must be used up to its end, not merely respected. The right side is checked the same
    // way.
    EXPECT_LT(left, -(kPlaceLimit - 0.1f));
    EXPECT_LE(right, kPlaceLimit);
    EXPECT_GT(right, kPlaceLimit - 0.1f);
}

TEST_F(CarpetTest, ACarpetNobodyLandsOnNeverMoves) {
    for (CarpetType type : {CarpetType::NORMAL, CarpetType::MAD}) {
        Carpet& c = SpareWhere(60, [type](Carpet& each) { return each.CarpetType() == type; });
        float x = X(c);
        app.Step(120);
        // Exact equality is meant: even a tiny drift before landing would be a failure.
        EXPECT_EQ(X(c), x);
        EXPECT_EQ(c.velocity(), (engine::Vector2{0, 0}));
    }
}

TEST_F(CarpetTest, ASlidingNormalCarpetTurnsPastTheEdgeByAtMostOneFrame) {
    // The speed is pinned to 3 because the overshoot allowed below is worked out from it: 3 / 60 =
    // 0.05 a frame, so x may reach about 2.39.
    Carpet& c = SpareWhere(16, [](Carpet& each) {
        return each.CarpetType() == CarpetType::NORMAL && each.carpetSpeed() == 3.0f;
    });
    c.SetLanding({}, true);
    for (auto* box : c.m_gameOverBox)
        EXPECT_FALSE(box->enabled()) << "the carpet under Pello cannot kill him";
    int turns = 0;
    CarpetDirection dir = c.CarpetDir();
    // The 400 frames cover 20 units at this speed. Three turns take at most about 3.8 units to the
    // first edge and 4.7 for each of the two crossings after it, so the limit is only hit if the
    // carpet fails to turn.
    for (int f = 0; f < 400 && turns < 3; ++f) {
        app.Step();
        EXPECT_LE(std::abs(X(c)), kTurnLimit + 3.0f * kFrame + 1e-4f);
        if (c.CarpetDir() == dir) continue;
        dir = c.CarpetDir();
        ++turns;
        EXPECT_GT(std::abs(X(c)), kTurnLimit) << "turns only once past the turning point";
        // After a turn it must head back inward: left when on the right side, right when on the
        // left.
        EXPECT_EQ(dir == CarpetDirection::LEFT, X(c) > 0);
    }
    EXPECT_EQ(turns, 3);
}

TEST_F(CarpetTest, AMadCarpetRollsOnceAtTheFirstEdgeAndStops) {
    // A potion is required so that its vanishing during the roll can be seen; without one that
    // check would pass by itself.
    Carpet& c = SpareWhere(80, [](Carpet& each) {
        return each.CarpetType() == CarpetType::MAD && each.m_potionObj->activeSelf();
    });
    c.SetLanding({}, true);
    CarpetDirection dir = c.CarpetDir();
    // Even at the slowest speed, 0.05 a frame, 200 frames cover 10 units, far more than the
    // longest way to an edge.
    ASSERT_TRUE(app.StepUntil([&] { return c.isRoll(); }, 200));
    EXPECT_GT(std::abs(X(c)), kTurnLimit);
    EXPECT_EQ(c.CarpetDir(), dir) << "a mad carpet does not turn back";
    EXPECT_EQ(Animation(c), dir == CarpetDirection::RIGHT ? "red_idle_roll_right" : "red_idle_roll_left");
    EXPECT_FALSE(c.m_carpetSpine->state().loop());
    EXPECT_FALSE(c.m_potionObj->activeSelf());
    EXPECT_FALSE(c.isMove());
    float x = X(c);
    // Another second shows that the carpet stays put and the roll, which does not loop, is not
    // replaced by an idle animation.
    app.Step(60);
    EXPECT_EQ(X(c), x);
    EXPECT_EQ(Animation(c), dir == CarpetDirection::RIGHT ? "red_idle_roll_right" : "red_idle_roll_left");
}

TEST_F(CarpetTest, SetMadDirCarriesTheRiderTowardTheTargetAndLeavesNormalCarpetsAlone) {
    Carpet& normal = SpareWhere(0, [](Carpet& c) { return c.CarpetType() == CarpetType::NORMAL; });
    CarpetDirection before = normal.CarpetDir();
    // The target lies far on the side the carpet is not heading for, so a mad carpet would turn
    // round here.
    normal.SetMadDir(before == CarpetDirection::LEFT ? 100.0f : -100.0f, normal.transform().position().x);
    EXPECT_EQ(normal.CarpetDir(), before);

    Carpet& mad = SpareWhere(80, [](Carpet& c) { return c.CarpetType() == CarpetType::MAD; });
    // Two bases are kept because SetMadDir takes the target in the carpet's local space, as
    // GetMadDirX returns it, but the rider's x in world space.
    const float x = X(mad);
    const float middle = mad.transform().position().x;
    struct Case {
        float target, riderOffset;
        CarpetDirection dir;
        const char* what;
    };
    for (const Case& c : {
             Case{0, 0, CarpetDirection::RIGHT, "a tie goes right"},
             Case{-0.5f, 0, CarpetDirection::LEFT, "target on the left"},
             Case{0.5f, 0, CarpetDirection::RIGHT, "target on the right"},
             // He landed past the middle, beyond the target: the carpet must bring him back to it.
             Case{0.2f, 0.4f, CarpetDirection::LEFT, "rider right of the target, middle left of it"},
             Case{-0.2f, -0.4f, CarpetDirection::RIGHT, "rider left of the target, middle right of it"},
         }) {
        // The rider's place against the target decides, not the carpet's middle. With the target
        // at 0.2 and the rider at 0.4 he has to go 0.2 left, although the middle would have to go
        // right.
        mad.SetMadDir(x + c.target, middle + c.riderOffset);
        EXPECT_EQ(mad.CarpetDir(), c.dir) << c.what;
    }
}

TEST_F(CarpetTest, ShowCreateRevealsAHiddenPictureAfterItsEffectOnly) {
    Carpet& shown = *field->GetCarpet(0);
    shown.ShowCreate();
    EXPECT_FALSE(shown.m_createParticle->isEmitting()) << "a visible carpet plays no effect";

    Carpet& hidden = spare();
    ASSERT_FALSE(hidden.m_carpetImageObj->activeSelf());
    hidden.ShowCreate();
    EXPECT_TRUE(hidden.m_createParticle->IsPlaying());
    // The delay of 0.3 seconds is 18 frames: still hidden after 17, shown on the next.
    app.Step(17);
    EXPECT_FALSE(hidden.m_carpetImageObj->activeSelf());
    app.Step();
    EXPECT_TRUE(hidden.m_carpetImageObj->activeSelf()) << "0.3 seconds later";
}

TEST_F(CarpetTest, ALeavingCarpetFliesOnThroughTheEdgeAtTen) {
    Carpet& c = SpareWhere(0, [](Carpet& each) { return each.CarpetType() == CarpetType::NORMAL; });
    c.SetLanding({}, true);
    app.Step();
    c.SetIsLeave(true);
    EXPECT_FALSE(c.isMove());
    EXPECT_FALSE(c.m_carpetBox->enabled());
    EXPECT_FALSE(c.m_potionBox->enabled());
    EXPECT_TRUE(c.m_leaveParticle->isEmitting());
    // The carpet leaves in the direction it was already sliding, so the expected shift takes its
    // sign from there.
    float sign = c.CarpetDir() == CarpetDirection::RIGHT ? 1.0f : -1.0f;
    float x = X(c);
    app.Step(60);
    // One second at 10 units a second; the tolerance absorbs the rounding of 60 small additions. A
    // new carpet starts within 1.48 of the centre, so the shift always takes it well past the
    // edge.
    EXPECT_NEAR(X(c), x + sign * 10.0f, 1e-3f);
    EXPECT_GT(std::abs(X(c)), 3.2f) << "no edge stops it";

    // Reuse must undo the leaving state: without this the recycled carpet could not be landed on.
    c.Init(5, 0, false, false);
    EXPECT_FALSE(c.m_leaveParticle->IsPlaying()) << "back from the pool, the wind has gone";
    EXPECT_TRUE(c.m_carpetBox->enabled());
}
