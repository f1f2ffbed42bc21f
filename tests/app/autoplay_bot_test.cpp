/*
 * Runs the whole test app with the bot attached and puts obstacles in its way: an advisor that
 * never says jump, a banner whose close button is out of reach, a banner that opens over play, and
 * a list that cannot be closed. The tests first step the app into the wanted state under ASSERT,
 * then let it run until the bot has got past the obstacle or a limit is reached. The banner tests
 * also look at the browser's opened addresses, since a tap on the banner's picture would leave one
 * there.
 */
#include "app/autoplay_bot.h"

#include <gtest/gtest.h>

#include "app/autoplay_session.h"
#include "base/services/online_app.h"
#include "platform/core/time.h"
#include "platform/device/browser.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"
#include "play/player.h"
#include "screens/banner/game_banner_popup.h"
#include "support/service_views.h"
#include "support/test_app.h"
#include "widgets/popup_curve.h"

using CustomEnum::PlayerState;
using CustomEnum::PlayState;
using test_support::OnlineApp;

namespace {

// The bot lives in the persistent scene, so loading another scene does not take it away. The fixed
// seed keeps its choices the same from one test run to the next.
AutoplayBot& AddBot(test_support::TestApp& app) {
    return AddAutoplayBot(app.engine().scenes().persistentScene().CreateObject("Bot"), 7);
}

// app.play() is null until a play scene is loaded, so it is tested before the state is read.
bool Playing(test_support::TestApp& app) {
    return app.play() && app.play()->GetPlayState() == PlayState::PLAY;
}

// Both the popup and its curve must be active to count as shown. This reads play() without a null
// test, so call it only once a play scene is loaded.
bool BannerShown(OnlineApp& online) {
    GameBannerPopup* popup = online.app.play()->m_gameBannerPopup;
    return popup->gameObject().activeSelf() && popup->m_popupCurve->gameObject().activeSelf();
}

}  // namespace

// An advisor that never sees a good moment must not leave Pello standing for good.
TEST(AutoplayBot, JumpsAnywayAfterFiveSecondsOnOneCarpet) {
    test_support::TestApp app;
    ASSERT_TRUE(app.ReachHome());
    engine::Engine& e = app.engine();
    auto& bot = e.scenes().persistentScene().CreateObject("Bot").AddComponent<AutoplayBot>();
    bot.shouldJump = [] { return false; };

    // The clock may start only when these hold together; a flight or a fall would otherwise count
    // towards the five seconds.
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
    EXPECT_GE(waited, 4.9f);
    EXPECT_LE(waited, 5.2f);
}

TEST(AutoplayBot, ABannerWhoseCloseNoTapReachesIsClosedWithTheBackKey) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachHome());
    ASSERT_TRUE(online.RunUntil([&] { return BannerShown(online); }, 5));
    GameBannerPopup& popup = *online.app.play()->m_gameBannerPopup;
    // Off the screen, where a picture larger than the screen once put it.
    test_support::FindButton(popup.gameObject(), "CLOSE")
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->anchoredPosition = {3000, 3000};
    // The bot joins only after the button has been moved, so it had no chance to close the banner
    // by a tap.
    AddBot(online.app);
    EXPECT_TRUE(online.RunUntil([&] { return Playing(online.app); }, 30)) << "the bot went on to play";
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_TRUE(online.app.engine().browser().openedUrls().empty());
}

TEST(AutoplayBot, ABannerThatOpensDuringPlayIsClosedNotTapped) {
    OnlineApp online;
    // With the feed inactive no banner opens at the home screen, and the bot reaches play
    // undisturbed.
    online.server.AnswerText("GameBanner.json", R"({"isActive":false})");
    AutoplayBot& bot = AddBot(online.app);
    bot.shouldJump = [] { return false; };  // Pello stays on his carpet, and the bot taps after five seconds
    ASSERT_TRUE(online.RunUntil([&] { return Playing(online.app); }, 30));
    // The banner of a slow server comes now, over the play.
    online.server.AnswerText("GameBanner.json", online.server.Feed("GameBanner.json"));
    online.app.play()->m_gameBannerPopup->ShowGameBannerPopup();
    ASSERT_TRUE(online.RunUntil([&] { return BannerShown(online); }, 2));
    // The limit of 8 is longer than the five seconds after which the bot taps anyway, so a tap on
    // the picture would have happened by then.
    EXPECT_TRUE(
        online.RunUntil([&] { return !online.app.play()->m_gameBannerPopup->gameObject().activeSelf(); }, 8));
    EXPECT_TRUE(online.app.engine().browser().openedUrls().empty()) << "the picture is a link: not tapped";
}

TEST(AutoplayBot, AMoreGamesListThatWillNotCloseHoldsTheBotOnlyAWhile) {
    OnlineApp online;
    online.server.AnswerText("GameBanner.json", R"({"isActive":false})");
    AutoplayBot& bot = AddBot(online.app);
    bot.shouldJump = [] { return false; };
    ASSERT_TRUE(online.RunUntil([&] { return Playing(online.app); }, 30));
    online.app.play()->SetPlayState(PlayState::GAMEOVER);
    ASSERT_TRUE(online.RunUntil([&] { return online.ourGames().m_ourGamesObj->activeSelf(); }, 10))
        << "the bot opened the list at the result screen";
    ASSERT_TRUE(bot.exploring());
    std::vector<engine::UIButton*> buttons;
    online.ourGames().gameObject().GetComponentsInChildren(buttons);
    // The buttons are disabled only once the list is open, so the bot is already exploring when it
    // finds that closing does nothing.
    for (engine::UIButton* button : buttons)
        if (button->buttonName == "CLOSE") button->interactable = false;
    EXPECT_TRUE(online.RunUntil([&] { return !bot.exploring(); }, 30));
}
