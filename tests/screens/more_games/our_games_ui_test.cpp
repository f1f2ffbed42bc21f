/*
 * Runs the more-games screen inside a whole app that talks to a test server. A test usually
 * scripts the server's answers, brings the app home, opens the list, then reads the screen's
 * objects, the alert count and the server's request counts. Answers that start-up also asks for
 * are mostly set before home is reached. The list feed, the bottom banner feed and the pictures
 * arrive separately, so a test of one often switches another off or holds it back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "assets/art/art.h"
#include "base/alert_manager.h"
#include "base/config.h"
#include "base/safe_int.h"
#include "base/services/online_app.h"
#include "platform/scene/game_object.h"
#include "platform/storage/png.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/more_games/our_game_item.h"

using CustomEnum::GameDataKey;
using test_support::OnlineApp;

namespace {

// Builds one feed entry by plain joining, with no escaping, so the arguments must hold no quotes
// or backslashes. Game("A", "a") gives an empty imagePath and the description "about A".
std::string Game(const std::string& name, const std::string& bundle, const std::string& image = "") {
    return R"({"name":")" + name + R"(","imagePath":")" + image + R"(","description":"about )" + name +
           R"(","aosBundleID":")" + bundle + R"("})";
}

// Wraps the entries as the feed's "games" array. The comma goes before each entry but the first,
// so one entry gets none and an empty vector still gives valid JSON.
std::string Feed(const std::vector<std::string>& games) {
    std::string body = R"({"games":[)";
    for (size_t i = 0; i < games.size(); ++i) body += (i ? "," : "") + games[i];
    return body + "]}";
}

// Opens the screen and waits until its list is in, or it gave up.
void OpenList(OnlineApp& online) {
    // The result of the wait is dropped, so a list that failed or never came is not reported here;
    // callers check the panel or the alerts themselves.
    online.ourGames().ShowOurGamesUI();
    online.RunUntil([&] { return !online.ourGames().isListLoading(); });
    online.Run(0.1);
}

// Both objects have to be checked: the screen itself can be active while its list panel is hidden,
// as happens when the banner reopens it after a failed list.
bool PanelShown(OnlineApp& online) {
    return online.ourGames().gameObject().activeSelf() && online.ourGames().m_ourGamesObj->activeSelf();
}

// Keeps the order of m_itemList, so comparing the result checks order as well as content. Each
// item must carry an OurGameItem, since the component is used without a null check.
std::vector<std::string> ListedNames(OnlineApp& online) {
    std::vector<std::string> names;
    for (engine::GameObject* item : online.ourGames().m_gameScrollView->m_itemList)
        names.push_back(item->GetComponent<OurGameItem>()->m_nameText->text());
    return names;
}

}  // namespace

// Two rules are checked together: the feed's final entry is dropped, and so is an entry whose
// bundle is this app's own ID. With {Self, B}, B goes as the last and Self as this game, which
// leaves nothing; the panel is still expected to show.
TEST(OurGamesUI, TheLastEntryAndThisGameAreNeverListed) {
    struct Case {
        const char* name;
        std::vector<std::string> games;
        std::vector<std::string> listed;
    };
    const std::string self = Config::APPLICATION_ID;
    const Case cases[] = {
        {"four others list three",
         {Game("A", "a"), Game("B", "b"), Game("C", "c"), Game("D", "d")},
         {"A", "B", "C"}},
        {"this game first, another last", {Game("Self", self), Game("B", "b")}, {}},
        {"this game in the middle",
         {Game("A", "a"), Game("Self", self), Game("C", "c"), Game("D", "d")},
         {"A", "C"}},
        {"one entry", {Game("A", "a")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own app, so the stored length and state it checks come from that
        // case's feed.
        OnlineApp online;
        online.server.AnswerText("ourgames.json", Feed(c.games));
        ASSERT_TRUE(online.ReachHome());
        OpenList(online);
        EXPECT_TRUE(PanelShown(online));
        EXPECT_EQ(ListedNames(online), c.listed);
        // The stored length counts the feed's entries, not the listed ones: the first case stores
        // "4" while three names are shown.
        EXPECT_EQ(online.manager().GetData(GameDataKey::OURGAMES_LENGTH), std::to_string(c.games.size()));
        EXPECT_EQ(online.manager().GetOurGamesState(), CustomEnum::OurGamesState::NONE);
    }
}

// No answer is scripted here, so the list comes from the server's sample feed.
TEST(OurGamesUI, TheSampleFeedListsItsGamesWithTheirPictures) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachHome());
    OpenList(online);
    ASSERT_TRUE(PanelShown(online));
    const std::vector<std::string> listed = ListedNames(online);
    EXPECT_EQ(listed.size(), 4u);  // six games, less the last and this one
    for (engine::GameObject* item : online.ourGames().m_gameScrollView->m_itemList) {
        const engine::Sprite* sprite = item->GetComponent<OurGameItem>()->m_gameImage->sprite;
        ASSERT_NE(sprite, nullptr);
        EXPECT_GT(sprite->source.width, 100) << "the game's own picture, not the template's icon";
    }
    // A downloaded picture is also kept on disk, under the last part of its path, which the cache
    // tests further down rely on.
    EXPECT_TRUE(std::filesystem::is_regular_file(online.app.dataFolder() / "ourgames" / "star_fisher.png"));
    EXPECT_FALSE(online.ourGames().m_bannerLandingPageURL.empty());
}

// With this game as the only banner, no link and no picture may be set at all. With other banners
// on offer, one of them has to be chosen at every opening.
TEST(OurGamesUI, TheBottomBannerNeverPromotesThisGame) {
    {
        SCOPED_TRACE("only this game");
        OnlineApp online;
        online.server.AnswerText("ourgames_banner.json",
                                 R"({"isActive":true,"banners":[{"isActive":true,"aosBundleID":")" +
                                     std::string(Config::APPLICATION_ID) +
                                     R"(","imagePath":"ourgamesbanner/pello.png","landingPageURL":"x"}]})");
        ASSERT_TRUE(online.ReachHome());
        OpenList(online);
        online.Run(1);
        EXPECT_EQ(online.ourGames().m_bannerLandingPageURL, "");
        EXPECT_EQ(online.ourGames().m_bannerImage->sprite, nullptr);
    }
    SCOPED_TRACE("the sample feed, where this game is active too");
    OnlineApp online;
    ASSERT_TRUE(online.ReachHome());
    // Opens the screen eight times, so that a choice that changes between openings has several
    // chances to land on this game.
    for (int opening = 0; opening < 8; ++opening) {
        OpenList(online);
        online.Run(1);
        const std::string& landing = online.ourGames().m_bannerLandingPageURL;
        EXPECT_NE(landing, "");
        EXPECT_EQ(landing.find("pello"), std::string::npos) << landing;
        // Closes the screen so that the next pass opens it anew instead of finding it already
        // open.
        online.ourGames().OnTouchButton("CLOSE");
        online.Run(1);
    }
}

// Pictures keep their proportions and take the smaller of the two possible scales. For 1080 x 1440
// the banner's height decides: 200 / 1440 gives 150 x 200, and an item gets 160 / 1440, so 120 x
// 160. For 4096 x 256 the width decides: 256 * 600 / 4096 is 37.5, which is expected as 38.
TEST(OurGamesUI, PicturesLargerThanTheirPlacesAreShrunkIntoThem) {
    struct Case {
        int width, height;
        engine::Vector2 banner;  // within the bottom banner's 600 x 200
        engine::Vector2 item;    // within an item's 160 x 160
    } cases[] = {
        {4096, 4096, {200, 200}, {160, 160}},
        {1080, 1440, {150, 200}, {120, 160}},
        {4096, 256, {600, 38}, {160, 10}},
    };
    std::vector<std::string> pictures;
    for (const char* game : {"star_fisher", "genie_rush", "lantern_drift", "pebble_pop", "orbit_bakery"})
        pictures.push_back("ourgames/" + std::string(game) + ".png");
    for (const char* game : {"genie_rush", "pello"})
        pictures.push_back("ourgamesbanner/" + std::string(game) + ".png");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        OnlineApp online;
        // Gives all the listed paths a picture of the case's size, whichever of them the screen
        // asks for.
        online.server.AnswerPicture(pictures, c.width, c.height);
        ASSERT_TRUE(online.ReachHome());
        OpenList(online);
        ASSERT_TRUE(PanelShown(online));
        online.Run(1);  // the bottom banner's picture
        const engine::UIImage& banner = *online.ourGames().m_bannerImage;
        ASSERT_NE(banner.sprite, nullptr);
        // The banner is judged by the size of its rectangle on screen, whereas the items below are
        // judged by the pixels their sprites hold.
        EXPECT_EQ(banner.gameObject().GetComponent<engine::RectTransform>()->sizeDelta, c.banner);
        for (engine::GameObject* item : online.ourGames().m_gameScrollView->m_itemList) {
            const engine::Sprite* sprite = item->GetComponent<OurGameItem>()->m_gameImage->sprite;
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->pixelSize(), c.item) << "no pixels kept that the item never shows";
        }
    }
}

// Every kind of bad answer must end alike: one alert, a closed screen and one more failed request,
// even where the transfer itself came back with status 200.
TEST(OurGamesUI, AnUnusableListClosesTheScreenWithTheAlert) {
    struct Case {
        const char* name;
        std::string body;
        int status;
    };
    // The last two bodies are well formed, so that a single property can refuse them: 5000
    // balanced brackets test depth, and 1100 * 1024 = 1,126,400 spaces before a valid "{}" test
    // size.
    const Case cases[] = {
        {"server error", "{}", 500},
        {"not JSON", "<html>oops</html>", 200},
        {"a wrong type", R"({"games":[{"name":7}]})", 200},
        {"not an object", "[1,2]", 200},
        {"nested too deep", R"({"games":)" + std::string(5000, '[') + std::string(5000, ']') + "}", 200},
        {"over the feed cap", std::string(size_t(1100) * 1024, ' ') + "{}", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineApp online;
        online.server.AnswerText("ourgames.json", c.body, c.status);
        // The banner is switched off because an active one can bring the screen back after the
        // list has failed, and the check for a closed screen would then not hold.
        online.server.AnswerText("ourgames_banner.json", R"({"isActive":false,"banners":[]})");
        ASSERT_TRUE(online.ReachHome());
        online.Run(2);
        // Both counts are taken after two quiet seconds, so that what start-up itself raised is
        // not put down to this opening.
        const int before = online.alerts();
        const int failedBefore = online.app.engine().net().requestsFailed();
        OpenList(online);
        EXPECT_EQ(online.alerts(), before + 1);
        EXPECT_FALSE(online.ourGames().gameObject().activeSelf());
        EXPECT_EQ(online.app.engine().net().requestsFailed(), failedBefore + 1) << "counted as failed";
    }
}

TEST(OurGamesUI, ABrokenCharacterCostsThatCharacterOnly) {
    OnlineApp online;
    std::string feed = Feed({Game("A", "a"), Game("B", "b"), Game("Last", "l")});
    // The space after \xff also ends the escape; without it the B, being a hexadecimal digit,
    // would be read as part of it.
    feed.replace(feed.find("about B"), 7, "about \xff B");  // a byte that is no UTF-8
    online.server.AnswerText("ourgames.json", feed);
    ASSERT_TRUE(online.ReachHome());
    OpenList(online);
    ASSERT_TRUE(PanelShown(online)) << "the list is shown";
    EXPECT_EQ(ListedNames(online), (std::vector<std::string>{"A", "B"}));
    const auto& items = online.ourGames().m_gameScrollView->m_itemList;
    ASSERT_EQ(items.size(), 2u);
    // The bad byte is replaced by U+FFFD, whose UTF-8 form is EF BF BD, and the text on both sides
    // of it survives.
    EXPECT_EQ(items[1]->GetComponent<OurGameItem>()->m_descText->text(), "about \xEF\xBF\xBD B");
    EXPECT_EQ(online.alerts(), 0);
}

// All three feeds are held before home is reached, so the requests made at start-up hang too.
// Their time-outs must stay silent, and the screen stays open.
TEST(OurGamesUI, AServerThatNeverAnswersTellsThePlayerOnce) {
    OnlineApp online;
    for (const char* feed : {"ourgames.json", "GameBanner.json", "ourgames_banner.json"})
        online.HoldBack(feed);
    ASSERT_TRUE(online.ReachHome());
    online.ourGames().ShowOurGamesUI();  // while the start-up requests still wait
    // Thirty seconds is well past the ten to eleven at which the time-out tests below see the list
    // give up.
    online.Run(30);
    EXPECT_EQ(online.alerts(), 1) << "only the list the player opened tells of its time-out";
    EXPECT_EQ(AlertManager::Instance().shownCounts(), (std::map<std::string, int>{{"COMM_ERR", 1}}));
    EXPECT_TRUE(online.ourGames().gameObject().activeSelf());
}

// A file that exists under the right name but does not decode must not count as a cached picture:
// it is downloaded once and overwritten.
TEST(OurGamesUI, ACachedPictureThatWillNotLoadIsFetchedAgain) {
    test_support::TempFolder data;
    const std::filesystem::path cached = data.path() / "ourgames" / "star_fisher.png";
    std::filesystem::create_directories(cached.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the app starts on the folder.
    std::ofstream(cached) << "not a picture";
    OnlineApp online(data.path());
    ASSERT_TRUE(online.ReachHome());
    const int failedBefore = online.app.engine().net().requestsFailed();
    OpenList(online);
    ASSERT_TRUE(PanelShown(online));
    // ButtonMoreGames is the picture an item keeps when its own could not be loaded, so any other
    // sprite means the game's picture came in.
    for (engine::GameObject* item : online.ourGames().m_gameScrollView->m_itemList)
        EXPECT_NE(item->GetComponent<OurGameItem>()->m_gameImage->sprite, Art(ArtId::ButtonMoreGames));
    EXPECT_TRUE(engine::LoadPng(cached).has_value()) << "the broken file was replaced";
    EXPECT_EQ(online.server.Asked("ourgames/star_fisher.png"), 1);
    // Recovering from the broken file is no network failure, so the count stays as it was.
    EXPECT_EQ(online.app.engine().net().requestsFailed(), failedBefore);
}

// A redirect away from the web has to end like any other failed list: one alert and a closed
// screen. The banner is off so that it cannot reopen the screen.
TEST(OurGamesUI, ARedirectToAFileIsRefused) {
    OnlineApp online;
    online.server.AnswerText("ourgames_banner.json", R"({"isActive":false,"banners":[]})");
    ASSERT_TRUE(online.ReachHome());
    online.server.Reply("ourgames.json",
                        [](httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    online.Run(2);
    const int before = online.alerts();
    OpenList(online);
    EXPECT_EQ(online.alerts(), before + 1);
    EXPECT_FALSE(online.ourGames().gameObject().activeSelf());
}

// Here the list fails while the sample banner feed answers. The screen returns without its list
// panel, showing a notice in the panel's place beside the banner.
TEST(OurGamesUI, TheBannerReopensTheScreenAfterTheListFailed) {
    OnlineApp online;
    online.server.AnswerText("ourgames.json", "{}", 500);
    ASSERT_TRUE(online.ReachHome());
    OpenList(online);
    online.Run(2);  // the banner's picture
    OurGamesUI& screen = online.ourGames();
    EXPECT_TRUE(screen.gameObject().activeSelf()) << "the banner feed brought the screen back";
    EXPECT_FALSE(screen.m_ourGamesObj->activeSelf());
    EXPECT_TRUE(screen.m_noListObj->activeSelf());
    EXPECT_EQ(screen.m_noListText->text(), GameManager::Instance().GetScreenText("games_not_loaded"));
    EXPECT_NE(screen.m_bannerImage->sprite, nullptr);
    screen.OnTouchButton("CLOSE");
    EXPECT_FALSE(screen.gameObject().activeSelf()) << "its own close button still closes it";
}

// The time-out is pinned between two frame counts, so it notices a change in how the banner and
// the list share their waiting count. Unlike a failed list, a timed-out one leaves the screen
// open.
TEST(OurGamesUI, AListThatTimesOutLeavesTheScreenOpenWithAWayOut) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachQuietHome());
    online.HoldBack("ourgames.json");
    online.ourGames().ShowOurGamesUI();
    // The banner feed answers; only the list is held.
    engine::WebClient& client = online.app.engine().net();
    while (client.pendingCount() > 1) client.Pump();
    // The client was pumped directly above, without stepping the app, so the frames counted from
    // here on are the ones that measure the wait.
    online.app.Step(30);
    EXPECT_TRUE(online.app.play()->m_loadingUIObj->activeSelf());
    EXPECT_EQ(online.ourGames().m_noListText->text(), GameManager::Instance().GetScreenText("games_loading"));
    // The banner's end at the first poll set the shared count back: the list gives up at eleven seconds.
    online.app.Step(10 * 60);
    // That makes 630 frames, or 10.5 seconds at 60 a second, still short of the eleventh second.
    EXPECT_EQ(online.alerts(), 0);
    // The total becomes 675 frames, or 11.25 seconds, just past the limit.
    online.app.Step(45);
    EXPECT_EQ(online.alerts(), 1);
    EXPECT_FALSE(online.app.play()->m_loadingUIObj->activeSelf());
    EXPECT_TRUE(online.ourGames().gameObject().activeSelf());
    EXPECT_EQ(online.ourGames().m_noListText->text(),
              GameManager::Instance().GetScreenText("games_not_loaded"));
}

// Two apps run one after the other on one data folder. The inner scope ends the first before the
// second starts, so the second finds only what was written to disk.
TEST(OurGamesUI, ASecondLaunchReadsThePicturesFromTheCache) {
    test_support::TempFolder data;
    int firstPictures = 0;
    {
        OnlineApp online(data.path());
        ASSERT_TRUE(online.ReachHome());
        OpenList(online);
        online.Run(2);
        // Read while the first app is alive, since its server ends with it.
        firstPictures = online.server.PicturesAsked();
        online.app.engine().NotifyQuit();
    }
    EXPECT_GE(firstPictures, 5) << "four games, the bottom banner, the start-of-run banner";
    OnlineApp again(data.path());
    ASSERT_TRUE(again.ReachHome());
    OpenList(again);
    again.Run(2);
    EXPECT_TRUE(PanelShown(again));
    EXPECT_EQ(again.server.PicturesAsked(), 0);
    // The count belongs to the second app's own server, so both requests were made during this
    // launch.
    EXPECT_EQ(again.server.Asked("ourgames.json"), 2) << "the feeds are fetched anew";
}

// Two hostile entries go through the list together with a plain last one, which is there to be
// dropped so that both stay listed.
TEST(OurGamesUI, UnsafeAndOversizePicturesStayWhereTheyBelong) {
    OnlineApp online;
    const std::string base = online.server.base();
    // A picture whose header claims a huge size, and one whose name would climb out of the cache.
    const std::string ihdr("\0\0\0\x0dIHDR\0\0\xff\xff\0\0\xff\xff\x08\x06\0\0\0", 21);
    // The header claims 0xffff = 65535 pixels each way, although only a few bytes follow. Its
    // explicit length of 21 keeps the zero bytes, at the first of which a plain literal would end.
    const std::string huge = "\x89PNG\r\n\x1a\n" + ihdr + std::string(4, '\0') + std::string(64, '\0');
    online.server.Reply("huge.png", [huge](httplib::Response& res) { res.set_content(huge, "image/png"); });
    online.server.AnswerText(
        "ourgames.json",
        Feed({Game("Huge", "h", base + "huge.png"),
              Game("Climber", "c", base + "ourgames/star_fisher.png?x=/.."), Game("Last", "l")}));
    ASSERT_TRUE(online.ReachHome());
    OpenList(online);
    ASSERT_TRUE(PanelShown(online));
    auto items = online.ourGames().m_gameScrollView->m_itemList;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetComponent<OurGameItem>()->m_gameImage->sprite, Art(ArtId::ButtonMoreGames))
        << "the oversize picture was refused and the template's stays";
    EXPECT_FALSE(std::filesystem::exists(online.app.dataFolder() / "ourgames" / "huge.png"));
    // The last piece ".." names no file of its own: the picture goes under a safe name inside the folder.
    size_t cached = 0;
    for (const auto& entry : std::filesystem::directory_iterator(online.app.dataFolder() / "ourgames")) {
        ++cached;
        EXPECT_NE(entry.path().filename(), "..");
    }
    // Just the second entry's picture may be on disk, because the oversize one is refused before
    // it is cached.
    EXPECT_EQ(cached, 1u);
    // Looks beside the data folder as well, where a name that climbed upwards could have ended.
    EXPECT_FALSE(std::filesystem::exists(online.app.dataFolder().parent_path() / "star_fisher.png"));
}

// The list request outlives the screen that made it. Its late error must neither raise an alert
// nor touch the screen of the scene loaded since.
TEST(OurGamesUI, ACallbackAfterItsSceneWasUnloadedGoesNowhere) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachQuietHome());
    online.HoldBack("ourgames.json");
    online.ourGames().ShowOurGamesUI();
    online.app.Step(30);
    // Kept to be compared with the new scene's pointer; it must not be dereferenced once the scene
    // has changed.
    PlayScene* first = online.app.play();
    online.manager().ChangeScene("PlayScene");  // a restart while the list loads
    ASSERT_TRUE(online.RunUntil([&] { return online.app.play() && online.app.play() != first; }));
    online.server.Open();  // the held answer (an error) now comes
    online.settles = true;
    online.Run(2);
    EXPECT_EQ(online.alerts(), 0) << "the old screen's error callback was dropped";
    EXPECT_FALSE(online.ourGames().gameObject().activeSelf()) << "the new screen was not touched";
}

// A plain file holds the name the cache folder needs, so nothing can be stored, yet the downloaded
// pictures must still reach the items.
TEST(OurGamesUI, AnUnwritableCacheStillShowsThePictures) {
    test_support::TempFolder data;
    std::ofstream(data.path() / "ourgames") << "a file where the cache folder would go";
    OnlineApp online(data.path());
    ASSERT_TRUE(online.ReachHome());
    OpenList(online);
    ASSERT_TRUE(PanelShown(online));
    for (engine::GameObject* item : online.ourGames().m_gameScrollView->m_itemList)
        EXPECT_NE(item->GetComponent<OurGameItem>()->m_gameImage->sprite, Art(ArtId::ButtonMoreGames));
    // The file in the way must be left alone, not removed to make room for a folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "ourgames"));
}

// Two clocks are at work: the client ends a stalled transfer by wall time, while the player is
// told by the game-time count. A transfer ended early must neither bring the alert forward nor
// close the screen.
TEST(OurGamesUI, AListTheClientGaveUpOnInWallTimeStillTimesOutWithTheScreenOpen) {
    OnlineApp online({}, {}, engine::WebClientOptions{.stallTime = std::chrono::seconds(1)});
    // With no banner picture to fetch, the pending count can fall to zero as soon as the list's
    // transfer ends.
    online.server.AnswerText("ourgames_banner.json", R"({"isActive":false,"banners":[]})");
    ASSERT_TRUE(online.ReachQuietHome());
    online.HoldBack("ourgames.json");  // accepted, and never answered
    online.ourGames().ShowOurGamesUI();
    engine::WebClient& client = online.app.engine().net();
    // Slow frames: the wall clock outruns game time until the client's stall limit ends the list's
    // transfer, before the runner has counted to ten.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client.pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        // A pass takes 20 ms or more, so the one-second stall limit is reached after about 50
        // frames, less than a second of game time.
        online.app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(client.pendingCount(), 0u);
    // About 50 + 540 = 590 frames make 9.8 seconds, still under ten; the 120 frames further down
    // carry the count past the time-out.
    online.app.Step(9 * 60);
    EXPECT_EQ(online.alerts(), 0);
    EXPECT_TRUE(online.ourGames().gameObject().activeSelf());
    online.app.Step(2 * 60);
    EXPECT_EQ(online.alerts(), 1) << "the runner's time-out";
    EXPECT_TRUE(online.ourGames().gameObject().activeSelf()) << "left open, as a time-out leaves it";
    EXPECT_EQ(online.ourGames().m_noListText->text(),
              GameManager::Instance().GetScreenText("games_not_loaded"));
}
