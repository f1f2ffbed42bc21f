#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "play/play_world_fixture.h"

// Where a jump ends, by how far the carpet's middle lies to Pello's side: the woven middle catches him,
// the burning ends kill him, and past the fire he misses the carpet. The numbers are what a player sees:
// the weave reaches 0.6 either side and Pello's box is 0.44 wide.

using CustomEnum::PlayState;

namespace {

enum class Outcome { Lands, Burns, Misses };

struct OffsetCase {
    float dx;
    Outcome outcome;
};

/// "Left40" for 0.4 to the left: a name for a test case.
std::string OffsetName(float dx) {
    return std::string(dx < 0 ? "Left" : "Right") + std::to_string(std::lround(std::abs(dx) * 100));
}

std::string OffsetCaseName(const ::testing::TestParamInfo<OffsetCase>& info) {
    const char* outcome[] = {"Lands", "Burns", "Misses"};
    return OffsetName(info.param.dx) + outcome[int(info.param.outcome)];
}

struct CarpetLandingTest : test_support::PlayWorldTest {
    Carpet& carpet(int i) { return *field->GetCarpet(i); }
    /// Steps until Pello has landed on `target` or died, and says which.
    Outcome Finish(const Carpet& target) {
        app.StepUntil(
            [&] {
                return pello->currentCarpet() == &target || pello->deathCause() != Player::DeathCause::None;
            },
            120);
        if (pello->currentCarpet() == &target && play->GetPlayState() == PlayState::PLAY)
            return Outcome::Lands;
        return pello->deathCause() == Player::DeathCause::CarpetHit ? Outcome::Burns : Outcome::Misses;
    }
};

struct LandingOffsetTest : CarpetLandingTest, ::testing::WithParamInterface<OffsetCase> {};

TEST_P(LandingOffsetTest, TheWeaveCatchesHimAndTheBurningEndsKillHim) {
    ASSERT_TRUE(app.StartRun());
    JumpTo(carpet(1), GetParam().dx);
    EXPECT_EQ(Finish(carpet(1)), GetParam().outcome);
}

// Safe while his box stays off the fire: within 0.35 of the middle (the physics lets boxes touch 0.02
// early). From 1.23 out he is beyond the flames' tips and falls past the carpet.
INSTANTIATE_TEST_SUITE_P(
    Offsets, LandingOffsetTest,
    ::testing::Values(OffsetCase{0, Outcome::Lands}, OffsetCase{0.2f, Outcome::Lands},
                      OffsetCase{-0.2f, Outcome::Lands}, OffsetCase{0.35f, Outcome::Lands},
                      OffsetCase{-0.35f, Outcome::Lands}, OffsetCase{0.4f, Outcome::Burns},
                      OffsetCase{-0.4f, Outcome::Burns}, OffsetCase{0.55f, Outcome::Burns},
                      OffsetCase{-0.55f, Outcome::Burns}, OffsetCase{0.86f, Outcome::Burns},
                      OffsetCase{-0.86f, Outcome::Burns}, OffsetCase{1.2f, Outcome::Burns},
                      OffsetCase{-1.2f, Outcome::Burns}, OffsetCase{1.3f, Outcome::Misses},
                      OffsetCase{-1.3f, Outcome::Misses}),
    OffsetCaseName);

// A double jump passes the carpet above wherever it hangs, even with its fire right over his head, and
// the top of the jump keeps his head under the fire of the carpet above the one he lands on.
struct PassedCarpetTest : CarpetLandingTest, ::testing::WithParamInterface<float> {};

TEST_P(PassedCarpetTest, ADoubleJumpNeverDiesUnderTheCarpetItPasses) {
    ASSERT_TRUE(app.StartRun());
    for (int i = 0; i < 5; ++i) play->PlusGauge();
    JumpTo(carpet(1), 0);
    ASSERT_EQ(Finish(carpet(1)), Outcome::Lands);
    ASSERT_TRUE(pello->IsDoubleJump());

    JumpTo(carpet(3), 0);
    // The passed carpet is sent away; hold it where it is so he rises right through it.
    carpet(2).SetIsLeave(false);
    PlaceUnderPello(carpet(2), GetParam());
    PlaceUnderPello(carpet(4), 0.5f);
    EXPECT_EQ(Finish(carpet(3)), Outcome::Lands);
    EXPECT_EQ(pello->deathCause(), Player::DeathCause::None);
    EXPECT_EQ(play->score(), 1 + 3);
}

INSTANTIATE_TEST_SUITE_P(Offsets, PassedCarpetTest,
                         ::testing::Values(0.0f, 0.4f, -0.4f, 0.7f, -0.7f, 1.0f, -1.0f),
                         [](const ::testing::TestParamInfo<float>& test) { return OffsetName(test.param); });

}  // namespace
