/*
 * Runs the settings screen inside a whole app: taps go through Press, keys through injected key
 * events, and the outcome is read back from GameManager, the screen's own fields and the alert
 * dialogs. Most tests start from SettingsLaunch, which reaches the home screen and opens the
 * settings there; the pause test and the Korean half of the relabelling test drive a TestApp by
 * hand. Runs of 30 frames give a panel time to finish moving before the next input or check. The
 * locale override is set by a free function and not on an app, so the tests that set it clear it
 * again at their end.
 */
#include "screens/settings/settings_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/bgm_player.h"
#include "base/game_manager.h"
#include "base/sound_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/device/system_language.h"
#include "platform/input/input.h"
#include "platform/native/alert_dialog.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "play/play_scene.h"
#include "screens/credits/credits_ui.h"
#include "screens/home/home_panel.h"
#include "screens/pause/pause_ui.h"
#include "support/screen_probe.h"
#include "support/temp_folder.h"
#include "support/test_app.h"
#include "widgets/sound_btn.h"

using CustomEnum::GameDataKey;
using CustomEnum::PlayState;
using Row = SettingsUI::Row;
using engine::Key;
using test_support::Press;
using test_support::TestApp;

namespace {

/// The settings opened from the home screen of a launch on `folder` (its own when empty).
struct SettingsLaunch {
    // Fatal gtest assertions return from the function they stand in, which a constructor does not
    // allow, so the steps here use EXPECT: a failure is recorded and the constructor goes on.
    explicit SettingsLaunch(const std::filesystem::path& folder = {},
                            engine::GraphicsMode mode = engine::GraphicsMode::Null)
        : app(mode, 1, folder) {
        EXPECT_TRUE(app.ReachHome());
        // Borrowed from the scene that app runs, so it must not be used once this launch has
        // ended. The screen's object is there before the button opens it, which is why the pointer
        // can be taken first.
        settings = app.play()->m_homePanel->m_settingsUI;
        EXPECT_TRUE(Press(app.play()->m_homePanel->gameObject(), "SETTINGS"));
        app.Step(30);  // the panel has risen
    }
    GameManager& manager() { return GameManager::Instance(); }
    /// Presses a button of the settings screen, as a tap would.
    bool Tap(const std::string& name) { return Press(settings->gameObject(), name); }
    // Down and up get a frame each, so the app sees a press and then a release, and pressing the
    // same key twice counts as two presses. Inside this struct the name Key means this method,
    // hence the engine:: in front of the parameter's type.
    void Key(engine::Key key) {
        app.engine().input().InjectKeyDown(key);
        app.Step();
        app.engine().input().InjectKeyUp(key);
        app.Step();
    }
    // Gives the rows in the order m_rows holds them, which the focus test takes as the order from
    // top to bottom.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (const auto& [row, object] : settings->m_rows) rows.push_back(row);
        return rows;
    }

    TestApp app;
    SettingsUI* settings = nullptr;
};

// Read from the audio source itself, so a check on it shows that the chosen percentage reached the
// player and not just the stored setting.
float MusicGain(GameManager& manager) {
    return manager.m_bgmPlayer->m_audioSource->volume();
}
float EffectsGain(GameManager& manager) {
    return manager.m_soundPlayer->m_audioSource->volume();
}

}  // namespace

// Runs the same check twice for each case: right after the taps, then in a second app started on
// the same data folder. A choice that took effect but was not written down passes the first and
// fails the second.
TEST(SettingsUI, EveryChoiceTakesEffectAtOnceAndTheNextLaunchKeepsIt) {
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        std::function<void(GameManager&)> check;  // at once, and again in the next launch
    };
    const Case cases[] = {
        {"music two steps down",
         {"MUSIC_DOWN", "MUSIC_DOWN"},
         [](GameManager& m) {
             EXPECT_EQ(m.GetMusicVolume(), 80);
             // Two steps of 10 take the volume from 100 to 80, and the gain expected for it is 0.8
             // * 0.8 = 0.64: the percentage is squared on its way to the source. The effects keep
             // their gain of 1, so the two volumes are independent.
             EXPECT_FLOAT_EQ(MusicGain(m), 0.64f);
             EXPECT_FLOAT_EQ(EffectsGain(m), 1);
         }},
        {"effects down to nothing and past it", std::vector<std::string>(11, "EFFECTS_DOWN"),
         [](GameManager& m) {
             // Ten taps take 100 down to 0; the eleventh must leave it there and not go below.
             EXPECT_EQ(m.GetEffectsVolume(), 0);
             EXPECT_FLOAT_EQ(EffectsGain(m), 0);
         }},
        {"effects up from full stays full",
         {"EFFECTS_UP"},
         [](GameManager& m) { EXPECT_EQ(m.GetEffectsVolume(), 100); }},
        {"from the system's language on to Korean",
         {"LANGUAGE_NEXT", "LANGUAGE_NEXT"},
         [](GameManager& m) {
             // The choice starts at -1, the system's language, so the first tap gives 0 and the
             // second gives 1, Korean.
             EXPECT_EQ(m.GetLanguageChoice(), 1);
             EXPECT_EQ(m.GetScreenText("settings"), "설정");
         }},
        {"back from the system's language to Simplified Chinese",
         {"LANGUAGE_PREVIOUS"},
         [](GameManager& m) { EXPECT_EQ(m.GetScreenText("settings"), "设置"); }},
        {"round the languages back to the system's", std::vector<std::string>(6, "LANGUAGE_NEXT"),
         [](GameManager& m) {
             // The choices run -1, 0, 1, 2, 3, 4 and wrap, so the sixth tap is back at -1. The
             // same ring explains the case above: one step back from -1 lands on the last
             // language. With the locale overridden to English, the system's choice reads
             // SETTINGS.
             EXPECT_EQ(m.GetLanguageChoice(), -1);
             EXPECT_EQ(m.GetScreenText("settings"), "SETTINGS");
         }},
        {"a calm screen", {"CALM_SCREEN"}, [](GameManager& m) { EXPECT_TRUE(m.IsCalmScreen()); }},
        {"the sound off", {"SOUND"}, [](GameManager& m) { EXPECT_FALSE(m.SoundOn()); }},
    };
    // Pins the system's language, since the cases that start from it or end on it would otherwise
    // depend on the machine running the test.
    engine::SetLocaleOverride("en");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that a choice kept by one case is not found by the next.
        test_support::TempFolder folder;
        {
            // Lives in a block of its own so that the first app is gone before the second one
            // opens the same folder.
            SettingsLaunch launch(folder.path());
            for (const std::string& tap : c.taps) ASSERT_TRUE(launch.Tap(tap)) << tap;
            c.check(launch.manager());
        }
        TestApp next(engine::GraphicsMode::Null, 1, folder.path());
        ASSERT_TRUE(next.ReachHome());
        c.check(GameManager::Instance());
    }
    engine::SetLocaleOverride(std::nullopt);
}

TEST(SettingsUI, ResetProgressForgetsTheBestScoreOnlyAfterAYes) {
    struct Case {
        const char* answer;
        std::vector<Key> keys;  // after RESET, with its question open
        bool reset;
    };
    // The question opens with no selected: Return alone declines, and Right has to move to yes
    // before Return confirms. The case without keys is answered through PressTop instead.
    const Case cases[] = {
        {"a tap on no", {}, false},
        {"the back key", {Key::Escape}, false},
        {"Return alone, which gives no", {Key::Return}, false},
        {"Yes chosen with Right, then Return", {Key::Right, Key::Return}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SettingsLaunch launch;
        GameManager& manager = launch.manager();
        // Both values are moved away from those of a fresh start first; a best score of 0 or a
        // hint still due would look the same whether or not the reset ran.
        manager.SetData(GameDataKey::BEST_SCORE, "57");
        manager.SetFirstRunHintSeen();
        ASSERT_TRUE(launch.Tap("RESET"));
        launch.app.Step();
        engine::AlertDialogs& alerts = launch.app.engine().alerts();
        ASSERT_EQ(alerts.openCount(), 1);
        EXPECT_NE(alerts.top()->message.find("57"), std::string::npos) << "it says what will be lost";
        EXPECT_EQ(manager.GetData(GameDataKey::BEST_SCORE), "57") << "nothing is lost while it asks";
        if (c.keys.empty()) alerts.PressTop(false);
        for (Key key : c.keys) launch.Key(key);
        EXPECT_EQ(alerts.openCount(), 0);
        // A reset leaves the text 0 as the best score, not an empty one.
        EXPECT_EQ(manager.GetData(GameDataKey::BEST_SCORE), c.reset ? "0" : "57");
        EXPECT_EQ(manager.IsFirstRunHintDue(), c.reset) << "a fresh start shows the first run's hint again";
        EXPECT_EQ(manager.GetMusicVolume(), 100) << "the settings stay";
    }
}

// One long walk with a single launch: each part starts from the focus and values the part before
// left behind, so steps cannot be moved or dropped without reworking what follows.
TEST(SettingsUI, TheKeysMoveThroughTheRowsAndChangeTheOneInFocus) {
    SettingsLaunch launch;
    GameManager& manager = launch.manager();
    const std::vector<Row> rows = launch.Rows();
    ASSERT_EQ(rows.front(), Row::SOUND);
    ASSERT_EQ(rows.back(), Row::RESET);
    launch.Key(Key::Up);
    EXPECT_EQ(launch.settings->focusedRow(), Row::SOUND) << "the top stays the top";
    // Starts at 1 because the focus already stands on row 0; each Down must then move exactly one
    // row.
    for (size_t i = 1; i < rows.size(); ++i) {
        launch.Key(Key::Down);
        EXPECT_EQ(launch.settings->focusedRow(), rows[i]);
    }
    launch.Key(Key::Down);
    EXPECT_EQ(launch.settings->focusedRow(), Row::RESET) << "the bottom stays the bottom";

    // Up to the effects: Left and Right step the volume, Return leaves it.
    while (launch.settings->focusedRow() != Row::EFFECTS) launch.Key(Key::Up);
    // From 100 the keys give 90, 80 and 90 again. Return must add nothing, or the result would not
    // be 90.
    launch.Key(Key::Left);
    launch.Key(Key::Left);
    launch.Key(Key::Right);
    launch.Key(Key::Return);
    EXPECT_EQ(manager.GetEffectsVolume(), 90);
    // The language row comes right below the effects and still holds -1, so Right makes it 0 and
    // Return 1.
    launch.Key(Key::Down);
    launch.Key(Key::Right);
    EXPECT_EQ(manager.GetLanguageChoice(), 0);
    launch.Key(Key::Return);
    EXPECT_EQ(manager.GetLanguageChoice(), 1) << "Return goes on to the next language";
    while (launch.settings->focusedRow() != Row::CALM_SCREEN) launch.Key(Key::Down);
    // The second press tells setting from toggling: a toggle would have switched the calm screen
    // off again.
    launch.Key(Key::Right);
    launch.Key(Key::Right);
    EXPECT_TRUE(manager.IsCalmScreen()) << "Right switches it on, and on it stays";
    launch.Key(Key::Left);
    EXPECT_FALSE(manager.IsCalmScreen());

    // A tap moves the focus to its row, so that the keys go on from there.
    ASSERT_TRUE(launch.Tap("MUSIC_UP"));
    EXPECT_EQ(launch.settings->focusedRow(), Row::MUSIC);

    // Return on the credits opens them over the screen; the back key closes them, then the settings.
    while (launch.settings->focusedRow() != Row::CREDITS) launch.Key(Key::Down);
    launch.Key(Key::Return);
    CreditsUI& credits = *launch.settings->m_creditsUI;
    EXPECT_TRUE(credits.gameObject().activeSelf());
    launch.Key(Key::Down);
    EXPECT_EQ(launch.settings->focusedRow(), Row::CREDITS) << "the credits take the keys while open";
    // Frames for the credits to finish opening before the back key, and again below for them to
    // finish closing before their active state is read.
    launch.app.Step(30);
    launch.Key(Key::Escape);
    launch.app.Step(30);
    EXPECT_FALSE(credits.gameObject().activeSelf());
    EXPECT_TRUE(launch.settings->gameObject().activeSelf());
    launch.Key(Key::Escape);
    launch.app.Step(30);
    EXPECT_FALSE(launch.settings->gameObject().activeSelf());
    EXPECT_EQ(launch.app.play()->GetPlayState(), PlayState::HOME) << "the back key asked nothing more";
    EXPECT_EQ(launch.app.engine().alerts().openCount(), 0);
}

// The pause screen has a settings screen of its own, reached through its m_settingsUI. While that
// is open, P must leave both the play state and the time scale alone; a resume would change them.
TEST(SettingsUI, OverThePauseScreenThePauseKeyDoesNotResumeTheRun) {
    TestApp app;
    ASSERT_TRUE(app.StartRun());
    app.play()->SetPlayState(PlayState::PAUSE);
    app.Step(30);
    PauseUI& pause = *app.play()->m_pauseUI;
    ASSERT_TRUE(Press(pause.gameObject(), "SETTINGS"));
    app.Step(30);
    ASSERT_TRUE(pause.m_settingsUI->gameObject().activeSelf());
    app.engine().input().InjectKeyDown(Key::P);
    app.Step();
    EXPECT_EQ(app.play()->GetPlayState(), PlayState::PAUSE);
    EXPECT_EQ(app.engine().time().timeScale(), 0) << "game time still stands";
}

TEST(SettingsUI, FullScreenIsOfferedWhereTheDisplayCanFillTheScreen) {
    for (engine::GraphicsMode mode : {engine::GraphicsMode::Window, engine::GraphicsMode::Null}) {
        SCOPED_TRACE(int(mode));
        SettingsLaunch launch({}, mode);
        const std::vector<Row> rows = launch.Rows();
        const bool offered = std::find(rows.begin(), rows.end(), Row::FULL_SCREEN) != rows.end();
        engine::Display& display = launch.app.engine().graphics();
        // Compares with what the display itself reports and does not fix an answer per mode, so
        // the test also holds for a window that cannot go full screen; the rest is then skipped.
        EXPECT_EQ(offered, display.canFullscreen());
        if (!offered) continue;
        ASSERT_TRUE(launch.Tap("FULL_SCREEN"));
        EXPECT_TRUE(display.isFullscreen());
        // Goes to the display directly, past the settings screen, so the switch can only be right
        // if the screen looks at the display again during the next frame. Sprite 0 is the off
        // picture.
        display.ToggleFullscreen();  // F11
        launch.app.Step();
        EXPECT_EQ(launch.settings->m_fullScreenSwitch->sprite, launch.settings->m_switchSprite[0])
            << "the switch shows what F11 did";
    }
}

TEST(SettingsUI, TheSoundSwitchAgreesWithTheSoundButtonAndM) {
    SettingsLaunch launch;
    SettingsUI& settings = *launch.settings;
    // Sprite 1 is the on picture. Comparing sprites checks what the player sees, while SoundOn
    // checks the setting behind it.
    auto shown = [&] { return settings.m_soundSwitch->sprite == settings.m_switchSprite[1]; };
    EXPECT_TRUE(shown());
    launch.Key(Key::M);
    EXPECT_FALSE(launch.manager().SoundOn());
    EXPECT_FALSE(shown());
    ASSERT_TRUE(launch.Tap("SOUND"));
    EXPECT_TRUE(launch.manager().SoundOn());
    // The setting is checked right after the tap, the switch's picture only after one more frame.
    launch.app.Step();
    EXPECT_TRUE(shown());
    // The home screen's own button, under the settings, shows it too.
    launch.Key(Key::M);
    auto* homeSound = test_support::FindButton(launch.app.play()->m_homePanel->gameObject(), "SOUND");
    ASSERT_NE(homeSound, nullptr);
    EXPECT_FALSE(homeSound->gameObject().GetComponent<SoundBtn>()->m_isSound);
}

// A language chosen in the game writes every screen anew, shown or hidden, as a launch in that language
// would have written it.
TEST(SettingsUI, AChosenLanguageRelabelsEveryScreenAsALaunchInItWould) {
    using Labels = std::vector<std::pair<std::string, std::string>>;  // each label's path and text
    // Collects the path and text of each label in the active scene. Inactive objects are included,
    // since the screens that are closed at that moment must have been rewritten too.
    auto labels = [](TestApp& app) {
        Labels texts;
        for (engine::Transform* root : app.engine().scenes().activeScene()->rootTransforms()) {
            std::vector<engine::UIText*> all;
            root->gameObject().GetComponentsInChildren(all, /*includeInactive=*/true);
            for (engine::UIText* label : all) {
                std::string path;
                // Climbs from the label to its root, putting each name in front and a slash after
                // it. A label named Choice under Language therefore ends in /Language/Choice/,
                // slash included, which is the ending skipped in the comparison.
                for (engine::Transform* t = &label->transform(); t; t = t->parent())
                    path = t->gameObject().name() + "/" + path;
                texts.emplace_back(path, label->text());
            }
        }
        return texts;
    };
    engine::SetLocaleOverride("en");
    Labels chosen;
    {
        SettingsLaunch launch;
        ASSERT_TRUE(launch.Tap("LANGUAGE_NEXT"));  // English
        ASSERT_TRUE(launch.Tap("LANGUAGE_NEXT"));  // Korean
        ASSERT_TRUE(launch.Tap("CLOSE"));
        launch.app.Step(30);
        // Copied out as plain strings, so the labels outlive the launch that ends with this block.
        chosen = labels(launch.app);
    }
    engine::SetLocaleOverride("ko");
    TestApp korean;
    ASSERT_TRUE(korean.ReachHome());
    // Opens and closes the settings here as well, so that both scenes have been through the same
    // screens before their labels are compared.
    ASSERT_TRUE(Press(korean.play()->m_homePanel->gameObject(), "SETTINGS"));
    ASSERT_TRUE(Press(korean.play()->m_homePanel->m_settingsUI->gameObject(), "CLOSE"));
    korean.Step(30);
    const Labels launched = labels(korean);
    engine::SetLocaleOverride(std::nullopt);
    // Checked before the loop, which indexes both lists together. Labels are matched by position,
    // so their order has to agree as well as their texts.
    ASSERT_EQ(chosen.size(), launched.size());
    for (size_t i = 0; i < launched.size(); ++i) {
        EXPECT_EQ(chosen[i].first, launched[i].first);
        // The language row shows the choice itself: Korean here, the system's there.
        if (launched[i].first.ends_with("/Language/Choice/")) continue;
        EXPECT_EQ(chosen[i].second, launched[i].second) << launched[i].first;
    }
}
