// The game plays from start to finish with one key, as its credits say: Return (a gamepad's A, a switch
// that sends it) starts a run, jumps, gets past what comes up unasked and plays again. A notice's only
// button answers Return too (the alert dialog's own test).
#include <gtest/gtest.h>

#include "base/services/online_app.h"
#include "platform/input/input.h"
#include "platform/services/ad_network.h"
#include "platform/services/services.h"
#include "play/player.h"

namespace {

// A press every third of a second: jumps come at odd moments, so runs end soon.
constexpr int kFramesBetweenPresses = 20;
// Past the fifth game over, where the advertisement comes, and the result screen after it.
constexpr int kGameOvers = 6;

}  // namespace

TEST(OneKeyPlay, ReturnAloneStartsJumpsGetsPastTheBannerAndTheAdvertisementAndPlaysAgain) {
    test_support::OnlineApp game;  // with the content server, whose banner comes at the first home screen
    ASSERT_TRUE(game.ReachHome());
    engine::Input& input = game.app.engine().input();
    int gameOvers = 0;
    bool jumped = false;
    const PlayScene* counted = nullptr;  // the scene whose game over was counted
    for (int frame = 0; frame < 60 * 60 * 10 && gameOvers < kGameOvers; ++frame) {
        if (frame % kFramesBetweenPresses == 0) input.InjectKeyDown(engine::Key::Return);
        if (frame % kFramesBetweenPresses == 1) input.InjectKeyUp(engine::Key::Return);
        game.Run(1.0 / 60);
        PlayScene* play = game.app.play();
        if (!play) continue;
        jumped = jumped || play->m_player->GetPlayerState() == CustomEnum::PlayerState::JUMP;
        if (play->GetPlayState() == CustomEnum::PlayState::GAMEOVER && play != counted) {
            ++gameOvers;
            counted = play;
        }
    }
    EXPECT_EQ(gameOvers, kGameOvers) << "the runs went on, one after the other";
    EXPECT_TRUE(jumped) << "Return jumped";
    EXPECT_TRUE(game.manager().IsGameBannerPopup()) << "the banner came and went";
    EXPECT_EQ(game.app.engine().services().adNetwork().interstitialsShown(), 1);
}
