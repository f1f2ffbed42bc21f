/*
 * Follows the badge on the games list through whole launches of the game, with the date set by
 * hand and the feed served on loopback. The launches of a test share one data folder, so what one
 * stores decides what the next one shows. Their order therefore matters.
 */
#include "base/services/our_games_badge.h"

#include <gtest/gtest.h>

#include "base/services/online_app.h"
#include "support/temp_folder.h"

using CustomEnum::GameDataKey;
using CustomEnum::OurGamesState;
using test_support::OnlineApp;

namespace {

// The weekday is given beside the date and not worked out from it, so change both together.
constexpr engine::LocalDate kThursday{2026, 12, 24, engine::Weekday::Thursday};
constexpr engine::LocalDate kFriday{2026, 12, 25, engine::Weekday::Friday};
constexpr engine::LocalDate kSaturday{2026, 12, 26, engine::Weekday::Saturday};

}  // namespace

TEST(OurGamesBadge, FollowsTheFeedLengthAndFridays) {
    test_support::TempFolder data;
    struct Launch {
        const char* name;
        engine::LocalDate date;
        bool openList;
        OurGamesState atStart;  // before the start-up feed answers
        OurGamesState afterFeed;
        const char* bang;  // OURGAMES_BANG once the launch is over
    };
    // On the first launch no length is stored, so the feed turns BANG into NEW, and opening the
    // list stores 6. Later feeds have 6 entries again and light nothing new, so the last Friday
    // keeps its BANG.
    const Launch launches[] = {
        {"first launch, a Friday", kFriday, true, OurGamesState::BANG, OurGamesState::NEW, "1"},
        {"the day after", kSaturday, false, OurGamesState::NONE, OurGamesState::NONE, "0"},
        {"a Thursday", kThursday, true, OurGamesState::NONE, OurGamesState::NONE, "0"},
        {"the next Friday", kFriday, false, OurGamesState::BANG, OurGamesState::BANG, "0"},
    };
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.name);
        OnlineApp online(data.path(), launch.date);
        // Steps without RunUntil, which would let the feed's answer in before the starting state
        // is read.
        ASSERT_TRUE(online.app.StepUntil(
            [&] { return online.manager().GetGameState() != CustomEnum::GameState::NONE; }));
        EXPECT_EQ(online.manager().GetOurGamesState(), launch.atStart);
        ASSERT_TRUE(online.ReachHome());
        online.Run(2);
        EXPECT_EQ(online.manager().GetOurGamesState(), launch.afterFeed);
        if (launch.openList) {
            online.ourGames().ShowOurGamesUI();
            online.RunUntil([&] { return !online.ourGames().isListLoading(); });
            EXPECT_EQ(online.manager().GetOurGamesState(), OurGamesState::NONE);
            EXPECT_EQ(online.manager().GetData(GameDataKey::OURGAMES_LENGTH), "6");
        }
        EXPECT_EQ(online.manager().GetData(GameDataKey::OURGAMES_BANG), std::string(launch.bang));
        online.app.engine().NotifyQuit();
    }
}

TEST(OurGamesBadge, AChangedFeedLengthLightsNewEvenWhenItShrinks) {
    test_support::TempFolder data;
    {
        OnlineApp online(data.path(), kThursday);
        ASSERT_TRUE(online.ReachHome());
        online.ourGames().ShowOurGamesUI();
        online.RunUntil([&] { return !online.ourGames().isListLoading(); });
        online.app.engine().NotifyQuit();
    }
    OnlineApp online(data.path(), kThursday);
    // Five entries against the six stored by the launch above. The answer must be set before the
    // home screen is reached, because the feed is asked for during start-up.
    online.server.AnswerText("ourgames.json", R"({"games":[{},{},{},{},{}]})");
    ASSERT_TRUE(online.ReachHome());
    online.Run(2);
    EXPECT_EQ(online.manager().GetOurGamesState(), OurGamesState::NEW);
}
