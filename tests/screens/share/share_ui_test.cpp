/*
 * Follows a share from the message the screen builds to everything that comes out of it: the
 * request given to the share plugin, the analytics event, the clipboard text, the kept picture and
 * the notice on the screen. ShareUITest goes no further than the home screen and takes the share
 * screen from under the game-over screen, so no run has to be played. The share picture is
 * screenShot.png in the data folder, and a desktop share copies it to the pictures folder beneath,
 * under a name made of score and date. Tests that expect such a name therefore fix the calendar
 * before they share.
 */
#include "screens/share/share_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/art/art_catalogue.h"
#include "base/config.h"
#include "platform/device/clipboard.h"
#include "platform/device/device_calendar.h"
#include "platform/native/share_plugin.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/png.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/result/game_over_ui.h"
#include "screens/share/share_manager.h"
#include "support/screen_probe.h"
#include "support/temp_folder.h"
#include "support/test_app.h"
#include "widgets/popup_curve.h"

using test_support::AnalyticsEvents;
using test_support::ButtonEvent;
using test_support::Press;
using test_support::TestApp;

namespace {

// gtest builds this fixture anew for each test, so each one gets its own app. A fatal failure in
// SetUp skips the test body, which keeps a null share from being used there.
struct ShareUITest : ::testing::Test {
    TestApp app;
    ShareUI* share = nullptr;

    void SetUp() override {
        ASSERT_TRUE(app.ReachHome());
        share = app.play()->m_gameOverUI->m_shareUI;
    }
    engine::SharePlugin& plugin() { return app.engine().sharePlugin(); }
    // Opens the screen as a result would and waits 30 frames, longer than the 25 in which the
    // buttons come to rest.
    void Open(const std::string& score = "27") {
        share->ShowShareUI(true, score);
        app.Step(30);
    }
};

}  // namespace

TEST(ShareMessage, EveryPlaceholderIsReplacedScoreFirst) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Repeated and adjoining placeholders are all replaced, while another letter case or a missing
    // closing brace leaves the text as it stands.
    const Case cases[] = {
        {"{N} and {N}! {URL} {URL}", "12 and 12! u u"},
        {"no placeholders", "no placeholders"},
        {"{N}{N}", "1212"},
        {"{n} {Url} {N", "{n} {Url} {N"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareUI::MakeMessage(c.text, "12", "u"), c.expected) << c.text;
    EXPECT_EQ(ShareUI::MakeMessage("{N}", "{URL}", "u"), "u") << "a score text is replaced before the link";
}

TEST_F(ShareUITest, TheResultMessageComesFromTheLocalisedText) {
    Open("27");
    EXPECT_EQ(share->m_message, "I scored 27 points in Pello! Can you beat me? " + Config::SHARE_URL);
    EXPECT_TRUE(share->m_popupCurve->gameObject().activeSelf());
}

// Presses the three share buttons in turn, then the first one again, without closing the screen in
// between.
TEST_F(ShareUITest, EachShareGoesToThePluginWithItsTargetAndPictureAndLogsItsEvent) {
    Open("27");
    const std::string folder = app.dataFolder().string();
    struct Case {
        const char* button;
        int target;
        std::string imagePath;
        const char* event;
    };
    const Case cases[] = {
        {"FACEBOOK", 0, (app.dataFolder() / "screenShot.png").string(), "result_share_facebook"},
        {"TWITTER", 1, (app.dataFolder() / "screenShot.png").string(), "result_share_twitter"},
        {"QUENZO", 2, folder, "result_share_quenzo"},  // no picture: the folder itself
    };
    // The expected events are gathered along the way and compared as one list at the end, so a
    // wrong order, a missing event or an extra one fails too.
    std::vector<std::string> events;
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(share->gameObject(), c.button));
        // There is no request to look at until a share has reached the plugin, so this is checked
        // before it is dereferenced.
        ASSERT_TRUE(plugin().lastRequest());
        const engine::ShareRequest& request = *plugin().lastRequest();
        EXPECT_EQ(request.target, c.target) << c.button;
        EXPECT_EQ(request.message, share->m_message);
        EXPECT_EQ(request.link, Config::SHARE_URL);
        EXPECT_EQ(request.imagePath, c.imagePath);
        // The same app id goes with the request whatever the target, TWITTER and QUENZO included.
        EXPECT_EQ(request.appId, ShareManager::FACEBOOK_ID);
        events.push_back(ButtonEvent("result_p_share", c.event));
    }
    ASSERT_TRUE(Press(share->gameObject(), "FACEBOOK"));
    events.push_back(ButtonEvent("result_p_share", "result_share_facebook"));
    EXPECT_EQ(plugin().callCount(), 4) << "nothing is remembered between shares";
    EXPECT_EQ(AnalyticsEvents(app.engine()), events);
    EXPECT_TRUE(share->gameObject().activeSelf()) << "the screen stays open";
}

// No frame passes between the press and the checks, so a close that played an animation first
// would fail here.
TEST_F(ShareUITest, CloseHidesFrameAndScreenAtOnceAndLogsNothing) {
    Open();
    test_support::SoundProbe sound(GameManager::Instance());
    ASSERT_TRUE(Press(share->gameObject(), "CLOSE"));
    EXPECT_FALSE(share->m_popupCurve->gameObject().activeSelf());
    EXPECT_FALSE(share->gameObject().activeSelf());
    share->OnTouchButton("NOTHING");
    // One click for CLOSE and one for the unknown name, which was passed straight to the handler
    // because no such button can be pressed.
    EXPECT_EQ(sound.Clicks(), 2) << "every press clicks, known or not";
    EXPECT_EQ(plugin().callCount(), 0);
    EXPECT_TRUE(AnalyticsEvents(app.engine()).empty());
}

// An event stands for a share the plugin carried out. With the plugin switched off, the press
// leaves no event and the screen stays open.
TEST_F(ShareUITest, AShareTheMissingPluginFailsIsNotLogged) {
    Open();
    plugin().SetAvailable(false);
    ASSERT_TRUE(Press(share->gameObject(), "TWITTER"));
    EXPECT_TRUE(AnalyticsEvents(app.engine()).empty());
    EXPECT_TRUE(share->gameObject().activeSelf());
}

TEST_F(ShareUITest, OpenedForSomethingOtherThanAResultItKeepsItsMessageAndLogsNothing) {
    Open("27");
    const std::string message = share->m_message;
    share->OnTouchButton("CLOSE");
    // With false the score is ignored: 99 does not get into the message, which stays the one built
    // for 27. A share from here still reaches the plugin, but without a result event.
    share->ShowShareUI(false, "99");
    EXPECT_EQ(share->m_message, message);
    ASSERT_TRUE(Press(share->gameObject(), "FACEBOOK"));
    EXPECT_EQ(plugin().callCount(), 1);
    EXPECT_TRUE(AnalyticsEvents(app.engine()).empty());
}

TEST_F(ShareUITest, TheButtonsRiseFromOneRowBelowToRestTenPixelsUnderTheirAnchor) {
    share->ShowShareUI(true, "1");
    engine::RectTransform& row = *share->m_shareBtnsTr;
    // Read before a frame has passed, so opening the screen must itself place the row one row
    // height below its anchor.
    EXPECT_EQ(row.anchoredPosition, (engine::Vector2{0, -row.sizeDelta.y}));
    app.Step(25);
    EXPECT_FALSE(share->m_isMove);
    EXPECT_EQ(row.anchoredPosition, (engine::Vector2{0, -10}));

    share->ShowShareUI(true, "2");  // already open: a new message, no new slide
    EXPECT_FALSE(share->m_isMove);
    // The spaces around the digit keep a 2 inside the link or a larger number from matching.
    EXPECT_NE(share->m_message.find(" 2 "), std::string::npos);
}

// The share card as the art draws it, at its own size, whatever the display.
void ExpectTheShareCard(const std::filesystem::path& file) {
    std::optional<engine::Image> picture = engine::LoadPng(file);
    ASSERT_TRUE(picture) << file;
    // Draws the card afresh from the art catalogue to compare with, so the expected picture
    // follows changes to the art, apart from the size fixed below.
    const engine::Image card = MakeArt(ArtId::ShareCard);
    EXPECT_EQ(picture->width, 600);
    EXPECT_EQ(picture->height, 400);
    EXPECT_TRUE(picture->pixels == card.pixels) << "the picture is the share card itself";
}

TEST(SharePicture, IsTheShareCardWrittenWithTheScreenAndNeverReplaced) {
    for (engine::GraphicsMode mode : {engine::GraphicsMode::Null, engine::GraphicsMode::Headless}) {
        SCOPED_TRACE(mode == engine::GraphicsMode::Null ? "a display that draws nothing" : "a drawing one");
        TestApp app(mode);
        app.engine().SetRasterize(false);  // the pictures are drawn, the frames need not be
        ASSERT_TRUE(app.ReachHome());
        ShareUI& share = *app.play()->m_gameOverUI->m_shareUI;
        // The file is read straight after this, so the saving has to be complete when the call
        // returns.
        share.FinishSaveImage();
        const std::filesystem::path file = app.dataFolder() / "screenShot.png";
        ExpectTheShareCard(file);

        // A later share screen finds the file and leaves it as it is.
        const std::vector<uint8_t> marker{'k', 'e', 'p', 't'};
        // These four bytes are no PNG, so a second save would show as a changed file.
        ASSERT_TRUE(engine::WriteFileAtomically(file, marker));
        app.Step(30);  // the home screen's fade-in ends: scene changes are taken again
        // A scene change takes some frames; the new scene is known to be there once this count has
        // grown. The wait gives up after 300 frames.
        const size_t loads = app.engine().scenes().activatedScenes().size();
        GameManager::Instance().ChangeScene("PlayScene");
        ASSERT_TRUE(
            app.StepUntil([&] { return app.engine().scenes().activatedScenes().size() > loads; }, 300));
        app.Step(40);
        // Looked up again from the app because the reloaded scene has its own share screen; the
        // reference taken above belongs to the old one.
        app.play()->m_gameOverUI->m_shareUI->FinishSaveImage();
        EXPECT_EQ(engine::ReadFile(file), marker);
    }
}

// Only one frame lies between opening and sharing, and the test does not call FinishSaveImage. The
// share itself must see to it that the picture is complete, both in the request and in the kept
// copy.
TEST(SharePicture, AShareTheMomentTheScreenOpensOnAFreshInstallHasItsPicture) {
    TestApp app;
    app.engine().calendar().SetOverride(engine::LocalDate{2026, 12, 24});
    ASSERT_TRUE(app.ReachHome());
    ShareUI& share = *app.play()->m_gameOverUI->m_shareUI;
    share.ShowShareUI(true, "5");
    app.Step(1);
    ASSERT_TRUE(Press(share.gameObject(), "TWITTER"));
    ASSERT_TRUE(app.engine().sharePlugin().lastRequest());
    ExpectTheShareCard(app.engine().sharePlugin().lastRequest()->imagePath);
    ExpectTheShareCard(app.dataFolder() / "pictures" / "pello-5-2026-12-24.png");
}

TEST(KeptPictureName, IsBuiltFromTheScoresDigitsAndTheDate) {
    const engine::LocalDate day{2026, 3, 7};
    struct Case {
        std::string score;
        const char* name;
    };
    // Digits are kept in order and everything else is dropped, so 1/2\3 gives 123. When no digit
    // is left, the score's dash goes as well. Ten digits are the most that fit, which cuts
    // 123456789012345 to 1234567890. Month and day are padded to two digits.
    const Case cases[] = {
        {"27", "pello-27-2026-03-07.png"},
        {"", "pello-2026-03-07.png"},
        {"../../etc/passwd", "pello-2026-03-07.png"},  // nothing but digits reaches the path
        {"1/2\\3", "pello-123-2026-03-07.png"},
        {"123456789012345", "pello-1234567890-2026-03-07.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareManager::KeptPictureName(c.score, day), c.name) << c.score;
}

TEST_F(ShareUITest, ADesktopShareCopiesTheMessageAndKeepsThePictureAmongThePictures) {
    const std::vector<uint8_t> picture{'p', 'n', 'g'};
    // Three bytes that are no real image are enough, because the share copies the file without
    // decoding it.
    ASSERT_TRUE(engine::WriteFileAtomically(app.dataFolder() / "screenShot.png", picture));
    app.engine().calendar().SetOverride(engine::LocalDate{2026, 12, 24});
    ShareManager& manager = ShareManager::Instance();

    const ShareManager::DesktopShare done =
        manager.ShareOnDesktop("27 points! u", "u", "screenShot.png", "27");
    EXPECT_TRUE(done.copied);
    EXPECT_EQ(app.engine().clipboard().lastText(), "27 points! u") << "the message holds its link already";
    EXPECT_EQ(done.picture, ShareManager::DesktopShare::Picture::Kept);
    EXPECT_EQ(done.picturePath, app.dataFolder() / "pictures" / "pello-27-2026-12-24.png");
    EXPECT_EQ(engine::ReadFile(done.picturePath), picture);

    // An empty picture name means a share without a picture, which is None and not Failed.
    const ShareManager::DesktopShare textOnly = manager.ShareOnDesktop("27 points!", "u", "", "27");
    EXPECT_EQ(app.engine().clipboard().lastText(), "27 points!\nu")
        << "the link follows a message without it";
    EXPECT_EQ(textOnly.picture, ShareManager::DesktopShare::Picture::None);

    // The two halves of a share are independent: the text is still copied when the named picture
    // does not exist.
    const ShareManager::DesktopShare missing = manager.ShareOnDesktop("m", "", "gone.png", "27");
    EXPECT_TRUE(missing.copied);
    EXPECT_EQ(missing.picture, ShareManager::DesktopShare::Picture::Failed);
}

TEST_F(ShareUITest, ADesktopShareFollowsNoLinkInTheDataFolder) {
    namespace fs = std::filesystem;
    // Finishes the screen's own saving first, so that it does not write to screenShot.png while
    // the test swaps that file for a link.
    share->FinishSaveImage();
    ShareManager& manager = ShareManager::Instance();
    test_support::TempFolder elsewhere;
    const std::vector<uint8_t> theirs{'t', 'h', 'e', 'i', 'r', 's'};
    ASSERT_TRUE(engine::WriteFileAtomically(elsewhere / "secret.png", theirs));
    const fs::path picture = app.dataFolder() / "screenShot.png";
    const fs::path pictures = app.dataFolder() / ShareManager::PICTURES_FOLDER;

    // A link in the share picture's place: nothing of the file it points to is copied.
    fs::remove(picture);
    fs::create_symlink(elsewhere / "secret.png", picture);
    EXPECT_EQ(manager.ShareOnDesktop("m", "", "screenShot.png", "27").picture,
              ShareManager::DesktopShare::Picture::Failed);
    // The pictures folder may be missing or may have been made and left empty; both mean that
    // nothing was copied.
    EXPECT_FALSE(fs::exists(pictures) && !fs::is_empty(pictures));

    // A link in the pictures folder's place: nothing is written where it points.
    fs::remove(picture);
    // A real picture is put back, so that the link in the folder's place is the only thing left
    // that can make the share fail.
    ASSERT_TRUE(engine::WriteFileAtomically(picture, std::vector<uint8_t>{'p'}));
    // The first share may have created this folder, and the link needs its name to be free.
    fs::remove_all(pictures);
    fs::create_directory_symlink(elsewhere.path(), pictures);
    EXPECT_EQ(manager.ShareOnDesktop("m", "", "screenShot.png", "27").picture,
              ShareManager::DesktopShare::Picture::Failed);
    // The one entry is secret.png, written above; a second would be a picture that went through
    // the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 1);
}

TEST_F(ShareUITest, TheScreenTellsWhatEachShareDidOnTheDesktop) {
    ASSERT_TRUE(engine::WriteFileAtomically(app.dataFolder() / "screenShot.png", std::vector<uint8_t>{'p'}));
    app.engine().calendar().SetOverride(engine::LocalDate{2026, 12, 24});
    GameManager& texts = GameManager::Instance();
    Open("27");
    EXPECT_EQ(share->m_noticeText->text(), "");

    ASSERT_TRUE(Press(share->gameObject(), "TWITTER"));
    EXPECT_EQ(app.engine().clipboard().lastText(), share->m_message);
    const std::filesystem::path kept = app.dataFolder() / "pictures" / "pello-27-2026-12-24.png";
    EXPECT_TRUE(engine::FileExists(kept));
    // Joining an empty name adds the closing separator, so the notice shows the folder on one
    // line, ending in its slash, and the file name on the next.
    const std::string where = (app.dataFolder() / "pictures" / "").string() + "\npello-27-2026-12-24.png";
    EXPECT_EQ(share->m_noticeText->text(),
              texts.GetScreenText("share_copied") + "\n" + texts.GetScreenText("share_saved", where));

    ASSERT_TRUE(Press(share->gameObject(), "QUENZO"));
    EXPECT_EQ(share->m_noticeText->text(), texts.GetScreenText("share_copied"))
        << "a share without a picture";

    // With its source gone the picture can't be kept, but the text is still copied, so the notice
    // has both lines.
    std::filesystem::remove(app.dataFolder() / "screenShot.png");
    ASSERT_TRUE(Press(share->gameObject(), "FACEBOOK"));
    EXPECT_EQ(share->m_noticeText->text(),
              texts.GetScreenText("share_copied") + "\n" + texts.GetScreenText("share_save_failed"));

    share->OnTouchButton("CLOSE");
    Open("28");
    EXPECT_EQ(share->m_noticeText->text(), "") << "a new opening starts without a notice";
}
