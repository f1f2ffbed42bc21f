// A seeded bot run must replay exactly: the same taps, the same flights, the same carpets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "app/autoplay_session.h"
#include "base/game_manager.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "play/carpet.h"
#include "play/carpet_root.h"
#include "play/player.h"
#include "support/temp_folder.h"
#include "support/test_app.h"

namespace {

// The run's fingerprint. Renew it only after a deliberate change of play (a physics constant, a
// carpet's motion, the bot's judgement, the order in which the play scene is built): run this test,
// check that the run still plays as intended, and paste the value it prints on failure here.
constexpr uint64_t kGoldenPoseHash = 0x80C50AD0937896CB;

constexpr uint64_t kSeed = 7;
constexpr int kFrameStride = 60;
constexpr int kLastFrame = 1800;

/// FNV-1a over the poses, each number rounded to 1e-4 so that only a real change of the run shows.
class PoseHash {
public:
    void Add(int64_t value) {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= uint64_t(value >> (8 * i)) & 0xFF;
            m_hash *= 0x100000001B3ull;
        }
    }
    void AddQuantised(double value) { Add(std::llround(value * 1e4)); }
    void AddPose(const engine::Transform& t) {
        engine::Vector3 p = t.position();
        AddQuantised(p.x);
        AddQuantised(p.y);
        AddQuantised(t.rotation());
    }
    uint64_t value() const { return m_hash; }

private:
    uint64_t m_hash = 0xCBF29CE484222325ull;
};

/// Pello and every live carpet, bottom to top; nothing while no play scene is loaded.
void AddPlayPoses(PlayScene* play, PoseHash& hash) {
    if (!play) return;
    hash.AddPose(play->m_player->transform());
    const CarpetRoot& field = *play->m_carpetRoot;
    hash.Add(field.carpetCount());
    for (int i = 0; i < field.carpetCount(); ++i) hash.AddPose(field.GetCarpet(i)->transform());
}

}  // namespace

// A calm screen leaves fireworks and flashes undrawn but lets them run: the run is the same either way.
TEST(GoldenRun, TheSeededBotRunReplaysPoseForPose) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "a calm screen" : "the screen as lively as it is made");
        test_support::TempFolder folder;
        {
            test_support::TestApp settings(engine::GraphicsMode::Null, kSeed, folder.path());
            settings.Step();
            GameManager::Instance().SetCalmScreen(calm);
        }
        test_support::TestApp app(engine::GraphicsMode::Null, kSeed, folder.path());
        AddAutoplayBot(app.engine().scenes().persistentScene().CreateObject("Session"), kSeed);

        PoseHash hash;
        int landedSteps = 0;
        for (int frame = kFrameStride; frame <= kLastFrame; frame += kFrameStride) {
            app.Step(kFrameStride);
            hash.Add(frame);
            AddPlayPoses(app.play(), hash);
            if (app.play()) landedSteps = app.play()->GetCarpetStep();
        }
        ASSERT_TRUE(GameManager::Instance().IsCalmScreen() == calm);
        ASSERT_GT(landedSteps, 20) << "the bot must be well into its run, or the poses say little";
        char printed[32];
        std::snprintf(printed, sizeof printed, "0x%016llX", static_cast<unsigned long long>(hash.value()));
        EXPECT_EQ(hash.value(), kGoldenPoseHash) << "this run's hash is " << printed;
    }
}
