#pragma once
#include <gtest/gtest.h>

#include "base/game_manager.h"
#include "base/sound_player.h"
#include "platform/fx/particle_system.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/game_object.h"
#include "play/carpet.h"
#include "play/carpet_root.h"
#include "play/particle_play_in_parent.h"
#include "play/play_camera.h"
#include "play/play_panel.h"
#include "play/player.h"
#include "play/potion_gauge_ui.h"
#include "support/test_app.h"

namespace test_support {

/// The real play scene at home, with helpers to steer a run: place carpets relative to Pello, tap,
/// and step until something happens.
struct PlayWorldTest : ::testing::Test {
    TestApp app;
    PlayScene* play = nullptr;
    Player* pello = nullptr;
    CarpetRoot* field = nullptr;

    void SetUp() override {
        ASSERT_TRUE(app.ReachHome());
        play = app.play();
        pello = play->m_player;
        field = play->m_carpetRoot;
        // Pello's first landing on carpet 0 comes with the first physics step.
        ASSERT_TRUE(app.StepUntil([&] { return pello->currentCarpet() != nullptr; }, 10));
    }

    engine::Vector3 PelloPosition() const { return pello->transform().position(); }
    /// Puts `carpet` so that its middle lies `dx` to the side of Pello.
    void PlaceUnderPello(Carpet& carpet, float dx) {
        engine::Vector3 local = field->transform().InverseTransformPoint(PelloPosition());
        carpet.transform().SetLocalPosition({local.x + dx, carpet.transform().localPosition().y, 0});
    }
    /// A tap in the middle of the play field, read on the next frame.
    void Tap() {
        app.engine().input().InjectTap({320, 500});
        app.Step();
    }
    /// Taps, and once Pello is off his carpet puts `target` `dx` to his side: he jumps straight up.
    void JumpTo(Carpet& target, float dx) {
        Tap();
        ASSERT_EQ(pello->GetPlayerState(), CustomEnum::PlayerState::JUMP);
        PlaceUnderPello(target, dx);
    }
    bool StepUntilLandedOn(const Carpet& carpet, int maxFrames = 120) {
        return app.StepUntil([&] { return pello->currentCarpet() == &carpet; }, maxFrames);
    }

    GameManager& manager() { return GameManager::Instance(); }
    PotionGaugeUI& gauge() { return *pello->m_potionGaugeUI; }
    /// Whether the effect is sounding now: each sounding one-shot holds its clip.
    bool Sounding(CustomEnum::Sound sound) {
        return manager().m_soundPlayer->m_audioClip[size_t(sound)].use_count() > 1;
    }
};

}  // namespace test_support
