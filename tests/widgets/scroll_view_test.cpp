/*
 * Runs the list of other games inside the whole app, with the game feed answered by a local test
 * server and the wheel, drags and taps injected as input. The tests read the result from the
 * scroll offset, which is 0 at the top and grows down the list, and from the web addresses the
 * browser was asked to open. Each test starts with the panel open and six items in place.
 */
#include <gtest/gtest.h>

#include "base/services/online_app.h"
#include "platform/device/browser.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "screens/more_games/our_game_item.h"

using test_support::OnlineApp;

namespace {

// Seven games, six of them listed: twice the three the list shows at once.
std::string SevenGames() {
    std::string body = R"({"games":[)";
    for (int i = 0; i < 7; ++i)
        body += std::string(i ? "," : "") + R"({"name":"G)" + std::to_string(i) + R"(","aosBundleID":"g)" +
                std::to_string(i) + R"(","landingPageURL":"http://127.0.0.1/g)" + std::to_string(i) + R"("})";
    return body + "]}";
}

// The rectangle is local to the object, so its centre is worked out there first and then mapped to
// the canvas, the space in which the tests inject touches. A rectangle with x = -50 and width 100
// has its centre at local x = 0.
engine::Vector2 CentreOf(engine::GameObject& object) {
    auto& rt = *object.GetComponent<engine::RectTransform>();
    const engine::Rect r = rt.rect();
    return rt.localToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2});
}

struct ScrollViewTest : ::testing::Test {
    OnlineApp online;
    ScrollView* list = nullptr;
    void SetUp() override {
        // Both answers are in place before the app starts towards the home screen, so it finds
        // them whenever it asks.
        online.server.AnswerText("ourgames.json", SevenGames());
        online.server.AnswerText("GameBanner.json", R"({"isActive":false})");  // no popup over the list
        ASSERT_TRUE(online.ReachQuietHome());
        online.ourGames().ShowOurGamesUI();
        ASSERT_TRUE(online.RunUntil([&] { return online.ourGames().m_ourGamesObj->activeSelf(); }));
        online.Run(1);  // the panel's motion
        list = online.ourGames().m_gameScrollView;
        ASSERT_EQ(list->GetChildCount(), 6);
    }
    engine::Input& input() { return online.app.engine().input(); }
    const std::vector<std::string>& opened() { return online.app.engine().browser().openedUrls(); }
};

}  // namespace

TEST_F(ScrollViewTest, TheWheelGlidesOneItemANotchWithinTheListsEnds) {
    constexpr int kGlideFrames = 10;  // a little longer than the glide
    EXPECT_EQ(list->scrollOffset(), 0);
    // Six items less the three in view leave three item heights to scroll.
    EXPECT_EQ(list->maxScrollOffset(), 3 * ScrollView::ITEM_HEIGHT);
    input().InjectScroll(-1);  // towards the player: down the list
    online.app.Step();
    const float first = list->scrollOffset();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, ScrollView::ITEM_HEIGHT) << "a notch glides there, it does not jump";
    online.app.Step();
    EXPECT_GT(list->scrollOffset(), first);
    online.app.Step(kGlideFrames);
    EXPECT_EQ(list->scrollOffset(), ScrollView::ITEM_HEIGHT);

    // Notches in quick succession add up: none is lost to a glide under way.
    input().InjectScroll(-1);
    // Two frames leave the first glide unfinished. The second notch must add to that glide's goal,
    // giving 1 + 1 + 1 = 3 heights; counted from the offset reached so far, it would stop short.
    online.app.Step(2);
    input().InjectScroll(-1);
    online.app.Step(kGlideFrames);
    EXPECT_EQ(list->scrollOffset(), 3 * ScrollView::ITEM_HEIGHT);
    // Already at the end, so five more notches change nothing; the nine back up likewise stop at
    // 0.
    input().InjectScroll(-5);
    online.app.Step(kGlideFrames);
    EXPECT_EQ(list->scrollOffset(), 3 * ScrollView::ITEM_HEIGHT);
    input().InjectScroll(9);
    online.app.Step(kGlideFrames);
    EXPECT_EQ(list->scrollOffset(), 0);
    // Items count from 0. Item 2 is in view at the top, so nothing moves; item 5 is the last and
    // comes into view at three heights. No frame is stepped, so the move is immediate.
    list->ScrollMove(2);
    EXPECT_EQ(list->scrollOffset(), 0);
    list->ScrollMove(5);
    EXPECT_EQ(list->scrollOffset(), 3 * ScrollView::ITEM_HEIGHT);
}

TEST_F(ScrollViewTest, TheListOpensAgainAtItsTop) {
    input().InjectScroll(-2);
    online.Run(1);
    ASSERT_EQ(list->scrollOffset(), 2 * ScrollView::ITEM_HEIGHT);
    online.ourGames().OnTouchButton("CLOSE");
    online.Run(1);
    ASSERT_FALSE(online.ourGames().gameObject().activeSelf());

    online.ourGames().ShowOurGamesUI();
    ASSERT_TRUE(online.RunUntil([&] { return online.ourGames().m_ourGamesObj->activeSelf(); }));
    online.Run(1);
    EXPECT_EQ(list->scrollOffset(), 0);
    // The first game shows in full, at the top of the list's rectangle.
    auto& viewport = *list->gameObject().GetComponent<engine::RectTransform>();
    const engine::Rect view = viewport.rect();
    const engine::Vector2 top =
        viewport.localToCanvas().Apply({view.x + view.width / 2, view.y + view.height});
    const engine::Vector2 first = CentreOf(*list->GetItem(0));
    // Canvas y grows upwards. The first item's centre must lie within one item height below the
    // top edge; with the list still scrolled by an item or more it would lie above that edge.
    EXPECT_LT(first.y, top.y);
    EXPECT_GT(first.y, top.y - ScrollView::ITEM_HEIGHT);
}

TEST_F(ScrollViewTest, ADragScrollsTheListAndTapsNothing) {
    engine::GameObject& first = *list->GetItem(0);
    const engine::Vector2 start = CentreOf(first);
    input().InjectTouchDown(0, start);
    online.app.Step();
    // Ten moves of 25 upwards make 250, and the offset must match the finger's whole travel.
    for (int i = 1; i <= 10; ++i) {
        input().InjectTouchMove(0, {start.x, start.y + 25.0f * float(i)});
        online.app.Step();
    }
    input().InjectTouchUp(0);
    // These frames give a tap time to reach the item, and would also show the list drifting on
    // after the release.
    online.app.Step(2);
    EXPECT_EQ(list->scrollOffset(), 250);
    EXPECT_TRUE(opened().empty()) << "the drag began on an item but did not open it";
}

TEST_F(ScrollViewTest, ATapOpensTheItemsPageAndItemsOutOfViewCatchNothing) {
    engine::GameObject& fourth = *list->GetItem(3);  // just below the view
    const engine::Vector2 hidden = CentreOf(fourth);
    input().InjectTap(hidden);
    online.app.Step(3);
    // The touch may land on something else that opens a page, so only the fourth game's address is
    // ruled out, and the next check counts from what is already open.
    for (const std::string& url : opened())
        EXPECT_EQ(url.find("/g3"), std::string::npos)
            << "an item scrolled out of view is clipped for touches too";
    const size_t before = opened().size();

    input().InjectTap(CentreOf(*list->GetItem(1)));
    online.app.Step(3);
    ASSERT_EQ(opened().size(), before + 1);
    EXPECT_EQ(opened().back(), "http://127.0.0.1/g1");
}
