/*
 * Plays short stretches of the real scene and checks how Pello jumps, lands, scores and dies. The
 * shared fixture has already let him land on carpet 0, so the tests begin with one step counted
 * and no score. Most then start a run, use JumpTo to take off and slide a chosen carpet over or
 * away from him, and step frames until a landing or a change of state. Results are read from
 * Pello, the play scene, the carpets and the gauge, which a single landing or death changes
 * together.
 */
#include <gtest/gtest.h>

#include "platform/fx/particle_system.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_builder.h"
#include "play/particle_play_in_parent.h"
#include "play/play_world_fixture.h"

using CustomEnum::PlayerState;
using CustomEnum::PlayState;
using CustomEnum::Sound;

namespace {
// Adds short cuts for naming carpets by index and for controlling how many potions the gauge
// holds.
struct PlayerTest : test_support::PlayWorldTest {
    Carpet& carpet(int i) { return *field->GetCarpet(i); }
    // Takes the potion off a carpet, so that landing there cannot add to a count the test has set.
    void NoPotionOn(Carpet& c) { c.m_potionObj->SetActive(false); }
    void FillGauge(int potions) {
        // Goes through the play scene, one potion a call, rather than setting the gauge's value.
        for (int i = 0; i < potions; ++i) play->PlusGauge();
    }
};
}  // namespace

TEST_F(PlayerTest, TheFirstLandingCountsAStepButScoresNothingAndIsSilent) {
    // SetUp has already stepped to this landing, so nothing needs to be played here.
    EXPECT_EQ(pello->currentCarpet(), &carpet(0));
    EXPECT_EQ(play->GetCarpetStep(), 1);
    EXPECT_EQ(play->score(), 0);
    EXPECT_FALSE(Sounding(Sound::LANDING));
    EXPECT_FALSE(carpet(0).m_landingParticle->isDetached()) << "no landing dust on the starting carpet";
    EXPECT_TRUE(carpet(0).isMove()) << "the starting carpet slides under him";
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::IDLE);
}

TEST_F(PlayerTest, AJumpOfSixteenLandsOnTheCarpetAbove) {
    ASSERT_TRUE(app.StartRun());
    // Taken before the take-off, so that the rise between the two resting places can be compared
    // with the spacing of the carpets.
    float start = PelloPosition().y;
    JumpTo(carpet(1), 0);
    EXPECT_TRUE(carpet(0).IsLeave()) << "the carpet he left flies away";
    ASSERT_TRUE(StepUntilLandedOn(carpet(1)));
    EXPECT_NEAR(PelloPosition().y - start, Config::CARPET_Y, 0.05f);
    // He becomes a child of the carpet he stands on, which is how a sliding carpet carries him
    // along.
    EXPECT_EQ(pello->transform().parent(), &carpet(1).transform());
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::IDLE);
    EXPECT_EQ(play->GetCarpetStep(), 2);
    // The score runs one behind the steps: the landing on carpet 0 made one step and no point,
    // this one makes two steps and one point.
    EXPECT_EQ(play->score(), 1);
    EXPECT_TRUE(Sounding(Sound::LANDING));
    EXPECT_TRUE(carpet(1).m_landingParticle->isDetached());
    EXPECT_TRUE(play->m_player->m_playCamera->isMove()) << "the view follows him up";
    EXPECT_EQ(pello->m_rb->velocity(), (engine::Vector2{0, 0}));
}

TEST_F(PlayerTest, ADoubleJumpPassesTheCarpetAboveScoresThreeAndEmptiesTheGauge) {
    ASSERT_TRUE(app.StartRun());
    // Five potions fill the gauge, but the double jump is armed only by the next landing, so an
    // ordinary jump to carpet 1 comes first.
    FillGauge(5);
    JumpTo(carpet(1), 0);
    ASSERT_TRUE(StepUntilLandedOn(carpet(1)));
    ASSERT_TRUE(pello->IsDoubleJump()) << "a landing with a full gauge arms the double jump";
    EXPECT_TRUE(pello->m_doubleJumpReadyObj->activeSelf());
    EXPECT_TRUE(play->m_playPanel->IsDoubleJumpScreen());
    EXPECT_TRUE(Sounding(Sound::ITEM_GET));
    // The boxes go off as soon as the double jump is armed, before he takes off, because he will
    // pass straight through the height of carpet 2.
    for (auto* box : carpet(2).m_gameOverBox)
        EXPECT_FALSE(box->enabled()) << "the skipped carpet cannot kill him";

    float start = PelloPosition().y;
    // Carpet 3 is put over him instead of carpet 2. The gauge is emptied at this take-off, not at
    // the landing that follows.
    JumpTo(carpet(3), 0);
    EXPECT_TRUE(carpet(2).IsLeave()) << "the skipped carpet is sent away";
    EXPECT_FALSE(gauge().IsMax());
    EXPECT_EQ(gauge().GetGaugeValue(), 0);
    EXPECT_FALSE(pello->m_doubleJumpReadyObj->activeSelf());
    EXPECT_TRUE(Sounding(Sound::ITEM_JUMP));
    ASSERT_TRUE(StepUntilLandedOn(carpet(3)));
    EXPECT_NEAR(PelloPosition().y - start, 2 * Config::CARPET_Y, 0.05f);
    // One point for carpet 1 and three for the double jump. The steps go from 2 to 3, so the
    // skipped carpet adds none.
    EXPECT_EQ(play->score(), 1 + 3);
    EXPECT_EQ(play->GetCarpetStep(), 3);
    EXPECT_FALSE(pello->IsDoubleJump());
    EXPECT_FALSE(play->m_playPanel->IsDoubleJumpScreen());
}

TEST_F(PlayerTest, PotionsPickedUpWhileArmedAreLostWithTheDoubleJump) {
    ASSERT_TRUE(app.StartRun());
    FillGauge(5);
    JumpTo(carpet(1), 0);
    ASSERT_TRUE(StepUntilLandedOn(carpet(1)));
    // Read rather than assumed to be five, since carpet 1 may have carried a potion of its own.
    int armedWith = gauge().GetGaugeValue();
    FillGauge(2);
    EXPECT_EQ(gauge().GetGaugeValue(), armedWith + 2);
    // No landing is needed after this, as the take-off itself spends the whole gauge, the two
    // extra potions included.
    JumpTo(carpet(3), 0);
    EXPECT_EQ(gauge().GetGaugeValue(), 0);
}

TEST_F(PlayerTest, LandingOnePotionShortOfFullStartsTheWind) {
    ASSERT_TRUE(app.StartRun());
    // With four potions in the gauge, one more picked up here would fill it and arm the double
    // jump instead of starting the wind.
    NoPotionOn(carpet(1));
    FillGauge(4);
    JumpTo(carpet(1), 0);
    ASSERT_TRUE(StepUntilLandedOn(carpet(1)));
    EXPECT_TRUE(pello->m_windParticle->isEmitting());
    EXPECT_FALSE(pello->IsDoubleJump());

    // The fifth potion; the next landing arms the double jump and calms the wind.
    FillGauge(1);
    // Carpet 2 may keep its potion: a gauge that is full at five is still full at six.
    JumpTo(carpet(2), 0);
    ASSERT_TRUE(StepUntilLandedOn(carpet(2)));
    EXPECT_TRUE(pello->IsDoubleJump());
    EXPECT_FALSE(pello->m_windParticle->isEmitting());
}

TEST_F(PlayerTest, TouchingASideBoxFreezesHimAndEndsTheRunOneSecondLater) {
    ASSERT_TRUE(app.StartRun());
    JumpTo(carpet(1), 0.7f);  // his head meets the carpet's left end on the way up
    // FALL is set by the touch itself, so the count of frames below begins at the moment of the
    // hit.
    ASSERT_TRUE(app.StepUntil([&] { return pello->GetPlayerState() == PlayerState::FALL; }, 30));
    EXPECT_EQ(pello->deathCause(), Player::DeathCause::CarpetHit);
    EXPECT_TRUE(Sounding(Sound::DIE));
    EXPECT_FALSE(pello->m_boxCollider->enabled());
    engine::Vector3 hung = PelloPosition();

    // 59 frames and then one more make the 60 frames of one second, which pins the toss to a
    // single frame.
    app.Step(59);
    EXPECT_EQ(play->GetPlayState(), PlayState::PLAY) << "the run ends when he is tossed, not at the touch";
    EXPECT_EQ(PelloPosition(), hung) << "he hangs where he hit";
    app.Step();
    EXPECT_EQ(play->GetPlayState(), PlayState::GAMEOVER);
    EXPECT_GT(pello->m_rb->velocity().y, 0) << "tossed up";
    app.Step(120);
    EXPECT_LT(PelloPosition().y, hung.y - 5) << "and falls through everything out of the picture";
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::FALL);
}

TEST_F(PlayerTest, OnACalmScreenTheHitFlashesAreLeftOutButTheirSparksFly) {
    // Set before the run, so the setting is in force when the effects are played.
    GameManager::Instance().SetCalmScreen(true);
    ASSERT_TRUE(app.StartRun());
    JumpTo(carpet(1), 0.7f);
    ASSERT_TRUE(app.StepUntil([&] { return pello->GetPlayerState() == PlayerState::FALL; }, 30));
    app.Step();
    for (ParticlePlayInParent* effect : {pello->m_dieParticle, pello->m_dieSideParticle}) {
        std::vector<engine::ParticleSystem*> systems;
        effect->gameObject().GetComponentsInChildren(systems);
        // The flash sits on the effect's own object and is listed first; the sparks on its child
        // come second. The indices below rely on that order.
        ASSERT_EQ(systems.size(), 2u);
        EXPECT_TRUE(systems[0]->hidden) << effect->gameObject().name() << ": the flash";
        EXPECT_FALSE(systems[1]->hidden) << effect->gameObject().name() << ": its sparks";
    }
    // Hidden keeps a system from being drawn but does not stop it, so it still has particles to
    // count.
    EXPECT_GT(pello->m_dieParticle->gameObject().GetComponent<engine::ParticleSystem>()->particleCount(), 0)
        << "the flash goes off undrawn";
}

TEST_F(PlayerTest, FallingBelowTheViewEndsTheRunAtOnceWithoutChangingHisState) {
    ASSERT_TRUE(app.StartRun());
    JumpTo(carpet(1), 3);  // nothing to land on
    // The lower edge of the view: the camera's middle less half the height of the screen.
    float bottom = pello->m_playCameraTr->position().y - Config::SCREEN_HALF_RECT_Y;
    ASSERT_TRUE(app.StepUntil([&] { return play->GetPlayState() == PlayState::GAMEOVER; }, 120));
    EXPECT_NEAR(PelloPosition().y, bottom, 0.5f) << "caught as his soles leave the view";
    EXPECT_EQ(pello->deathCause(), Player::DeathCause::FellBelow);
    // He stays in JUMP because FALL belongs to the carpet hit. Code that asks whether the run is
    // over must therefore look at the play state, not at his.
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::JUMP);
    EXPECT_FALSE(pello->m_boxCollider->enabled());
}

TEST_F(PlayerTest, AMadCarpetThrowsHimOffTheSideAndEndsTheRunAtTheEdge) {
    ASSERT_TRUE(app.StartRun());
    Carpet& mad = carpet(1);
    // Init may give the carpet another type, so it is repeated until it comes out MAD. The check
    // after the loop stops the test if a hundred tries were not enough.
    for (int i = 0; i < 100 && mad.CarpetType() != CustomEnum::CarpetType::MAD; ++i)
        mad.Init(1, 200, false, false);
    ASSERT_EQ(mad.CarpetType(), CustomEnum::CarpetType::MAD);
    JumpTo(mad, 0);
    ASSERT_TRUE(StepUntilLandedOn(mad));
    // The landing itself is harmless; the roll that throws him comes some time later, within 300
    // frames.
    ASSERT_TRUE(app.StepUntil([&] { return mad.isRoll(); }, 300));
    EXPECT_TRUE(pello->isMadStop());
    EXPECT_TRUE(Sounding(Sound::DIE_MAD));
    // While he drifts toward the side the run is still on; crossing the edge is what ends it.
    EXPECT_EQ(play->GetPlayState(), PlayState::PLAY);

    ASSERT_TRUE(app.StepUntil([&] { return play->GetPlayState() == PlayState::GAMEOVER; }, 60));
    EXPECT_EQ(pello->deathCause(), Player::DeathCause::ThrownOff);
    EXPECT_FALSE(pello->isMadStop()) << "the drift ends at the side";
    // The carpet's direction decides the side. The view runs from x = 0 on the left to ScreenRectX
    // on the right, and the checks below are mirrored accordingly.
    bool right = mad.CarpetDir() == CustomEnum::CarpetDirection::RIGHT;
    float screen = manager().ScreenRectX();
    EXPECT_TRUE(right ? PelloPosition().x > screen : PelloPosition().x < 0) << "past the edge of the view";
    // The burst is placed 0.01 inside the edge he crossed, so that its origin lies within the
    // view.
    EXPECT_EQ(pello->m_dieSideParticle->transform().position().x, right ? screen - 0.01f : 0.01f);
    // For six frames after the crossing he ends up exactly on the edge; the seventh is the first
    // to move him inward.
    app.Step(6);
    EXPECT_EQ(PelloPosition().x, right ? screen : 0.0f) << "put back at the edge he crossed";
    app.Step();
    EXPECT_TRUE(right ? PelloPosition().x < screen : PelloPosition().x > 0)
        << "and thrown back toward the middle";
}

TEST_F(PlayerTest, TheScreenSideIsHarmlessAfterANormalLanding) {
    ASSERT_TRUE(app.StartRun());
    Carpet& normal = carpet(0);
    ASSERT_EQ(normal.CarpetType(), CustomEnum::CarpetType::NORMAL);
    // Carried out through the side box and back: nothing happens.
    engine::Vector3 local = normal.transform().localPosition();
    // Pello is the carpet's child, so moving the carpet 4.3 to the left takes him through the side
    // box without a jump.
    normal.transform().SetLocalPosition({local.x - 4.3f, local.y, 0});
    app.Step(2);
    normal.transform().SetLocalPosition(local);
    app.Step(2);
    EXPECT_EQ(play->GetPlayState(), PlayState::PLAY);
    EXPECT_TRUE(pello->m_boxCollider->enabled());
    // Touching the side matters only after a mad carpet has thrown him, so no cause of death may
    // be recorded here.
    EXPECT_EQ(pello->deathCause(), Player::DeathCause::None);
}

TEST_F(PlayerTest, OnlyASingleFreshTouchOffTheInterfaceDuringPlayJumps) {
    engine::Input& input = app.engine().input();
    Tap();
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::IDLE) << "no jump at home";

    ASSERT_TRUE(app.StartRun());
    // Both touches begin on the same frame, so neither can pass for a single touch.
    input.InjectTouchDown(0, {300, 500});
    input.InjectTouchDown(1, {340, 500});
    app.Step();
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::IDLE) << "two fingers";
    // Lifting the second finger leaves one touch, but it is the old one still held, and a jump
    // needs a touch that begins on that frame.
    input.InjectTouchUp(1);
    app.Step(2);
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::IDLE) << "a touch that began earlier";
    // The last finger is lifted before the next case, so the tap that follows is the only touch.
    input.InjectTouchUp(0);
    app.Step();

    // The blocker is centred at (320, 500), the very point Tap touches. It needs no sprite to
    // catch the touch.
    engine::GameObject& canvas = engine::ui::MakeCanvas(*app.engine().scenes().activeScene(), "Overlay", 500);
    engine::ui::AddImage(engine::ui::MakeNode(canvas, "Blocker", {.anchor = {0, 0}, .position = {320, 500}}),
                         nullptr);
    app.Step();
    Tap();
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::IDLE) << "a touch on the interface";
    // The blocker has to go, or the tap inside JumpTo would be swallowed as well.
    canvas.SetActive(false);
    app.Step();

    JumpTo(carpet(1), 3);  // out of his way
    app.Step(3);
    // Counted in mid-air, so that the second tap can be shown to change neither his state nor the
    // steps.
    int steps = play->GetCarpetStep();
    Tap();
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::JUMP) << "no jump in the air";
    EXPECT_EQ(play->GetCarpetStep(), steps);
}

TEST_F(PlayerTest, APauseBlocksTheTap) {
    ASSERT_TRUE(app.StartRun());
    // The state is set directly, with no pause button involved, so the play state alone must hold
    // the tap back.
    play->SetPlayState(PlayState::PAUSE);
    Tap();
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::IDLE);
}

TEST_F(PlayerTest, ARepeatedContactWithTheCarpetHeStandsOnIsNotAnotherLanding) {
    ASSERT_TRUE(app.StartRun());
    JumpTo(carpet(1), 0);
    ASSERT_TRUE(StepUntilLandedOn(carpet(1)));
    // Taken after the real landing, to be compared once the contact has ended and begun again.
    const int steps = play->GetCarpetStep(), score = play->score();
    // A little hop off the weave and back: the contact begins again on the same carpet.
    pello->transform().SetPosition(PelloPosition() + engine::Vector3{0, 0.4f, 0});
    // Forty frames give him time to come down from 0.4 above the carpet; the next check makes sure
    // he did.
    app.Step(40);
    ASSERT_EQ(pello->currentCarpet(), &carpet(1));
    EXPECT_EQ(play->GetCarpetStep(), steps);
    EXPECT_EQ(play->score(), score);
}
