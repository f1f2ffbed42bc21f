#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/skeleton_animation.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "tests/play/play_world_fixture.h"

using CustomEnum::CarpetDirection;
using CustomEnum::CarpetType;

namespace {
// On the reference screen: new carpets within ±(3.2 − 1.72) = ±1.48, turning beyond ±(3.2 − 0.86) = ±2.34.
constexpr float kHalfScreen = 6.4f * 0.5f;
constexpr float kPlaceLimit = kHalfScreen - 1.72f;
constexpr float kTurnLimit = kHalfScreen - 0.86f;
constexpr float kFrame = 1.0f / 60.0f;

/// What a carpet's Init draws, in order, from a copy of the generator it will use.
struct Draws {
    float x;
    bool mad = false;
    bool potion = false;
    CarpetDirection dir;
    int a;
    bool negate;

    static Draws Predict(engine::Random random, int carpetStep, bool isFirst) {
        Draws d;
        float magnitude = random.Range(0.0f, kPlaceLimit);
        d.x = random.Range(0, 2) == 0 ? -magnitude : magnitude;
        if (!isFirst) {
            d.mad = random.Range(0, 100) < std::min(10 + carpetStep, 90);
            d.potion = random.Range(0, 100) < 80;
        }
        d.dir = random.Range(0, 2) == 0 ? CarpetDirection::LEFT : CarpetDirection::RIGHT;
        d.a = random.Range(1, 21);
        d.negate = random.Range(0, 2) == 0;
        return d;
    }
    /// The speed as the game describes it: 3 plus 0.075 for every unit the draw lies beyond the step's
    /// midpoint 9 − step/2, on the side the sign draw picks, and never below 3.
    float Speed(int carpetStep) const {
        float beyond = float(a) - 9.0f + 0.5f * float(carpetStep);
        return 3.0f + 0.075f * std::max(0.0f, negate ? -beyond : beyond);
    }
};

struct CarpetTest : test_support::PlayWorldTest {
    // Carpet 5 is hidden at home and nobody lands on it: free to be driven by hand.
    Carpet& spare() { return *field->GetCarpet(5); }
    /// Re-draws the spare carpet until `pred` holds.
    template <class Pred>
    Carpet& SpareWhere(int carpetStep, Pred pred) {
        Carpet& c = spare();
        for (int i = 0; i < 200 && !pred(c); ++i) c.Init(5, carpetStep, false, false);
        EXPECT_TRUE(pred(c));
        return c;
    }
    float X(const Carpet& c) const { return c.transform().localPosition().x; }
    const std::string& Animation(Carpet& c) { return c.m_carpetSpine->state().currentAnimationName(); }
};
}  // namespace

TEST_F(CarpetTest, InitDrawsPlaceTypePotionDirectionAndSpeedInOrder) {
    struct Case {
        int carpetStep;
        bool isFirst;
    };
    for (Case k : {Case{0, false}, Case{7, false}, Case{30, false}, Case{0, true}}) {
        for (int n = 0; n < 40; ++n) {
            Draws d = Draws::Predict(app.engine().random(), k.carpetStep, k.isFirst);
            Carpet& c = spare();
            c.Init(5, k.carpetStep, k.isFirst, false);
            SCOPED_TRACE(testing::Message()
                         << "step " << k.carpetStep << " first " << k.isFirst << " n " << n);
            EXPECT_FLOAT_EQ(X(c), d.x);
            EXPECT_EQ(c.transform().localPosition().y, 10.0f);
            EXPECT_EQ(c.CarpetType(), d.mad ? CarpetType::MAD : CarpetType::NORMAL);
            EXPECT_EQ(c.m_potionObj->activeSelf(), d.potion);
            if (!k.isFirst) {
                EXPECT_EQ(c.m_potionBox->enabled(), d.potion);
            }
            EXPECT_EQ(c.CarpetDir(), d.dir);
            EXPECT_NEAR(c.carpetSpeed(), d.Speed(k.carpetStep), 1e-5f);
            EXPECT_EQ(Animation(c), d.mad ? "red_idle" : "blue_idle");
        }
    }
}

TEST_F(CarpetTest, SpeedsStayWithinTheirRangeAndSettleAtThreeFromStepSixteenOnTheSlowSide) {
    struct Case {
        int carpetStep;
        float max;
    };
    for (Case k : {Case{0, 3.825f}, Case{30, 4.95f}}) {
        for (int n = 0; n < 200; ++n) {
            spare().Init(5, k.carpetStep, false, false);
            EXPECT_GE(spare().carpetSpeed(), 3.0f);
            EXPECT_LE(spare().carpetSpeed(), k.max + 1e-5f);
        }
    }
    for (int n = 0; n < 50; ++n) {
        Draws d = Draws::Predict(app.engine().random(), 16, false);
        spare().Init(5, 16, false, false);
        if (d.negate) {
            EXPECT_EQ(spare().carpetSpeed(), 3.0f);
        }
    }
}

TEST_F(CarpetTest, TheMadRateGrowsOnePointAStepUpToNinety) {
    // The type follows the draw against the rate exactly, so a draw just below or at the rate tells.
    struct Case {
        int carpetStep, rate;
    };
    for (Case k : {Case{0, 10}, Case{40, 50}, Case{80, 90}, Case{500, 90}}) {
        int belowSeen = 0, atOrAboveSeen = 0;
        for (int n = 0; n < 400; ++n) {
            engine::Random copy = app.engine().random();
            copy.Range(0.0f, kPlaceLimit);
            copy.Range(0, 2);
            int draw = copy.Range(0, 100);
            spare().Init(5, k.carpetStep, false, false);
            EXPECT_EQ(spare().CarpetType() == CarpetType::MAD, draw < k.rate) << "draw " << draw;
            if (draw == k.rate - 1) ++belowSeen;
            if (draw == k.rate) ++atOrAboveSeen;
        }
        EXPECT_GT(belowSeen + atOrAboveSeen, 0) << "the boundary was drawn at step " << k.carpetStep;
    }
}

TEST_F(CarpetTest, TheFirstCarpetIsNormalWithoutPotionAndVisible) {
    spare().InvokeShowCreate2();
    for (int n = 0; n < 20; ++n) {
        spare().Init(5, 90, true, true);
        EXPECT_EQ(spare().CarpetType(), CarpetType::NORMAL);
        EXPECT_FALSE(spare().m_potionObj->activeSelf());
        EXPECT_TRUE(spare().m_carpetImageObj->activeSelf());
    }
    spare().Init(5, 0, false, true);
    EXPECT_FALSE(spare().m_carpetImageObj->activeSelf()) << "the others wait for their appearance";
}

TEST_F(CarpetTest, NewCarpetsLieWithinACarpetWidthOfTheEdges) {
    float widest = 0;
    for (int n = 0; n < 300; ++n) {
        spare().Init(5, 0, false, false);
        widest = std::max(widest, std::abs(X(spare())));
    }
    EXPECT_LE(widest, kPlaceLimit);
    EXPECT_GT(widest, kPlaceLimit - 0.1f);
}

TEST_F(CarpetTest, ACarpetNobodyLandsOnNeverMoves) {
    for (CarpetType type : {CarpetType::NORMAL, CarpetType::MAD}) {
        Carpet& c = SpareWhere(60, [type](Carpet& each) { return each.CarpetType() == type; });
        float x = X(c);
        app.Step(120);
        EXPECT_EQ(X(c), x);
        EXPECT_EQ(c.velocity(), (engine::Vector2{0, 0}));
    }
}

TEST_F(CarpetTest, ASlidingNormalCarpetTurnsPastTheEdgeByAtMostOneFrame) {
    Carpet& c = SpareWhere(16, [](Carpet& each) {
        return each.CarpetType() == CarpetType::NORMAL && each.carpetSpeed() == 3.0f;
    });
    c.SetLanding({}, true);
    for (auto* box : c.m_gameOverBox)
        EXPECT_FALSE(box->enabled()) << "the carpet under Pello cannot kill him";
    int turns = 0;
    CarpetDirection dir = c.CarpetDir();
    for (int f = 0; f < 400 && turns < 3; ++f) {
        app.Step();
        EXPECT_LE(std::abs(X(c)), kTurnLimit + 3.0f * kFrame + 1e-4f);
        if (c.CarpetDir() == dir) continue;
        dir = c.CarpetDir();
        ++turns;
        EXPECT_GT(std::abs(X(c)), kTurnLimit) << "turns only once past the turning point";
        EXPECT_EQ(dir == CarpetDirection::LEFT, X(c) > 0);
    }
    EXPECT_EQ(turns, 3);
}

TEST_F(CarpetTest, AMadCarpetRollsOnceAtTheFirstEdgeAndStops) {
    Carpet& c = SpareWhere(80, [](Carpet& each) {
        return each.CarpetType() == CarpetType::MAD && each.m_potionObj->activeSelf();
    });
    c.SetLanding({}, true);
    CarpetDirection dir = c.CarpetDir();
    ASSERT_TRUE(app.StepUntil([&] { return c.isRoll(); }, 200));
    EXPECT_GT(std::abs(X(c)), kTurnLimit);
    EXPECT_EQ(c.CarpetDir(), dir) << "a mad carpet does not turn back";
    EXPECT_EQ(Animation(c), dir == CarpetDirection::RIGHT ? "red_idle_roll_right" : "red_idle_roll_left");
    EXPECT_FALSE(c.m_carpetSpine->state().loop());
    EXPECT_FALSE(c.m_potionObj->activeSelf());
    EXPECT_FALSE(c.isMove());
    float x = X(c);
    app.Step(60);
    EXPECT_EQ(X(c), x);
    EXPECT_EQ(Animation(c), dir == CarpetDirection::RIGHT ? "red_idle_roll_right" : "red_idle_roll_left");
}

TEST_F(CarpetTest, SetMadDirCarriesTheRiderTowardTheTargetAndLeavesNormalCarpetsAlone) {
    Carpet& normal = SpareWhere(0, [](Carpet& c) { return c.CarpetType() == CarpetType::NORMAL; });
    CarpetDirection before = normal.CarpetDir();
    normal.SetMadDir(before == CarpetDirection::LEFT ? 100.0f : -100.0f, normal.transform().position().x);
    EXPECT_EQ(normal.CarpetDir(), before);

    Carpet& mad = SpareWhere(80, [](Carpet& c) { return c.CarpetType() == CarpetType::MAD; });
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
    float sign = c.CarpetDir() == CarpetDirection::RIGHT ? 1.0f : -1.0f;
    float x = X(c);
    app.Step(60);
    EXPECT_NEAR(X(c), x + sign * 10.0f, 1e-3f);
    EXPECT_GT(std::abs(X(c)), 3.2f) << "no edge stops it";

    c.Init(5, 0, false, false);
    EXPECT_FALSE(c.m_leaveParticle->IsPlaying()) << "back from the pool, the wind has gone";
    EXPECT_TRUE(c.m_carpetBox->enabled());
}
