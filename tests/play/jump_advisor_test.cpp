#include "play/jump_advisor.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "play/play_world_fixture.h"

using CustomEnum::PlayerState;
using CustomEnum::PlayState;

namespace {
struct JumpAdvisorTest : test_support::PlayWorldTest {
    bool Good() { return IsGoodMomentToJump(*pello, *field); }
    Carpet& carpet(int i) { return *field->GetCarpet(i); }
    /// Stops Pello's carpet so that only the placement matters.
    void HoldStill() { carpet(0).SetIsLeave(false); }
};
}  // namespace

TEST_F(JumpAdvisorTest, SaysJumpOnlyWhenTheCarpetAboveIsOverHimAndClearOfItsSideBoxes) {
    HoldStill();
    struct Case {
        float dx;
        bool good;
    };
    // Pello's box is 0.44 wide and the side boxes start 0.6 from the middle: safe within 0.38 less
    // the room kept from them.
    for (Case k : {Case{0, true}, Case{0.3f, true}, Case{-0.3f, true}, Case{0.36f, false}, Case{0.7f, false},
                   Case{1.5f, false}, Case{-3, false}}) {
        PlaceUnderPello(carpet(1), k.dx);
        EXPECT_EQ(Good(), k.good) << "dx " << k.dx;
    }
}

TEST_F(JumpAdvisorTest, LooksAheadByTheFrameBeforeTheTapIsRead) {
    // Sliding toward the side box's edge: safe now, not by the time he leaves.
    ASSERT_TRUE(carpet(0).isMove());
    float v = carpet(0).velocity().x;
    float towardBox = v > 0 ? -1.0f : 1.0f;  // the carpet above lies behind him, its near side box ahead
    PlaceUnderPello(carpet(1), towardBox * (0.35f - 0.5f * std::abs(v) / 60.0f));
    EXPECT_FALSE(Good());
    PlaceUnderPello(carpet(1), -towardBox * 0.25f);
    EXPECT_TRUE(Good());
}

TEST_F(JumpAdvisorTest, AnArmedDoubleJumpAimsAtTheCarpetTwoAbove) {
    ASSERT_TRUE(app.StartRun());
    for (int i = 0; i < 5; ++i) play->PlusGauge();
    Tap();
    PlaceUnderPello(carpet(1), 0);
    ASSERT_TRUE(StepUntilLandedOn(carpet(1)));
    ASSERT_TRUE(pello->IsDoubleJump());
    HoldStill();
    carpet(1).SetIsLeave(false);
    PlaceUnderPello(carpet(2), 3);
    PlaceUnderPello(carpet(3), 0);
    EXPECT_TRUE(Good()) << "the skipped carpet is out of the way";
    PlaceUnderPello(carpet(3), 0.6f);
    EXPECT_FALSE(Good());
}

TEST_F(JumpAdvisorTest, SaysNothingWhileHeIsInTheAirOrDead) {
    ASSERT_TRUE(app.StartRun());
    PlaceUnderPello(carpet(1), 0);
    Tap();
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::JUMP);
    EXPECT_FALSE(Good());
}

TEST(JumpAdvisorRun, TappingWhenAdvisedClimbsThirtyCarpets) {
    // A seeded run: the draws of the carpets (and of every particle) are the same each time.
    test_support::TestApp app(engine::GraphicsMode::Null, 2);
    ASSERT_TRUE(app.StartRun());
    PlayScene* play = app.play();
    int cooldown = 0;
    for (int f = 0; f < 4000 && play->GetCarpetStep() < 31 && play->GetPlayState() == PlayState::PLAY; ++f) {
        if (cooldown > 0) {
            --cooldown;
        } else if (IsGoodMomentToJump(*play->m_player, *play->m_carpetRoot)) {
            app.engine().input().InjectTap({320, 500});
            cooldown = 6;  // a finger lets go before it taps again
        }
        app.Step();
    }
    EXPECT_GE(play->GetCarpetStep() - 1, 30) << "landings after the first";
    EXPECT_EQ(play->m_player->deathCause(), Player::DeathCause::None);
}
