/*
 * Runs the whole app with a bot whose advisor refuses every jump, waits until the player stands
 * idle on a carpet, then times how long it takes before a jump comes anyway.
 */
#include "app/autoplay_bot.h"

#include <gtest/gtest.h>

#include "gameplay/player.h"
#include "support/test_app.h"

using CustomEnum::PlayerState;
using CustomEnum::PlayState;

// An advisor that never sees a good moment must not leave Pello standing for good.
TEST(AutoplayBot, JumpsAnywayAfterFiveSecondsOnOneCarpet) {
    test_support::TestApp app;
    ASSERT_TRUE(app.ReachHome());
    engine::Engine& e = app.engine();
    auto& bot = e.scenes().persistentScene().CreateObject("Bot").AddComponent<AutoplayBot>();
    bot.shouldJump = [] { return false; };

    // The play scene may not be there yet, so the null check has to come before the reads through
    // it.
    auto standing = [&] {
        PlayScene* play = app.play();
        return play && play->GetPlayState() == PlayState::PLAY && play->m_player->currentCarpet() &&
               play->m_player->GetPlayerState() == PlayerState::IDLE;
    };
    ASSERT_TRUE(app.StepUntil(standing, 1200)) << "the bot pressed START and play began";
    const float since = e.time().time();
    ASSERT_TRUE(
        app.StepUntil([&] { return app.play()->m_player->GetPlayerState() == PlayerState::JUMP; }, 600));
    const float waited = e.time().time() - since;
    // The clock is read only between steps, so the bounds leave some room around five seconds.
    EXPECT_GE(waited, 4.9f);
    EXPECT_LE(waited, 5.2f);
}
