/*
 * Drives the game manager, with the scenes, sound, dialogs and fades it controls, through a
 * running application. Apart from two plain calculations at the start, a test builds a TestApp,
 * steps it to the state it needs, and then looks at the manager's fields and the engine's records.
 * Control passes from INIT through LOGO to PLAY, and a scene change goes through one FadeInOut:
 * fade out, load, fade in, with further requests ignored meanwhile. Sixty frames make one second,
 * so the number of steps is part of what is tested.
 */
#include "base/game_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/bgm_player.h"
#include "base/fade_in_out.h"
#include "base/sound_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/native/alert_dialog.h"
#include "platform/render/display.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/services.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui_system.h"
#include "screens/logo/logo.h"
#include "support/disk_failures.h"
#include "support/test_app.h"

using CustomEnum::GameState;

TEST(GameManager, FitsTheReferenceScreenToTheDevice) {
    struct Case {
        int deviceWidth, deviceHeight, width, height;
    } cases[] = {
        {1080, 1920, 640, 1137}, {720, 1280, 640, 1137},  {1242, 2208, 640, 1137},
        {640, 1136, 640, 1136},  {1536, 2048, 852, 1136}, {1200, 1920, 710, 1136},
        {1440, 2960, 640, 1315}, {1080, 2340, 640, 1386}, {2048, 1536, 640, 480},
    };
    // A device narrower than 640 by 1136 in proportion keeps the width: 1080x1920 gives 640 * 1920
    // / 1080 = 1137.8, cut to 1137. A wider portrait device keeps the height: 1536x2048 gives 1136
    // * 1536 / 2048 = 852. A landscape device keeps the width again: 640 * 1536 / 2048 = 480.
    for (const Case& c : cases) {
        int w = 0, h = 0;
        GameManager::FitResolution(c.deviceWidth, c.deviceHeight, w, h);
        EXPECT_EQ(w, c.width) << c.deviceWidth << "x" << c.deviceHeight;
        EXPECT_EQ(h, c.height) << c.deviceWidth << "x" << c.deviceHeight;
    }
}

TEST(GameManager, HexToColor) {
    engine::Color c = GameManager::HexToColor("71deff");
    EXPECT_FLOAT_EQ(c.r, 0x71 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 0xDE / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    // The two literals join into "80808080"; the fourth pair of digits is the opacity, 0x80 / 255
    // = 0.502. With six digits the colour is opaque.
    EXPECT_NEAR(GameManager::HexToColor("808080"
                                        "80")
                    .a,
                0.502f, 0.001f);
    EXPECT_FLOAT_EQ(GameManager::HexToColor("7FDEFF").r, 0x7F / 255.0f);  // either letter case
    // Text that is no colour gives white instead of an error.
    EXPECT_EQ(GameManager::HexToColor("zzz"), engine::Color::White());
}

TEST(GameManager, StartUpRunsInitThenLogoThenPlay) {
    test_support::TestApp app;
    auto* manager = app.engine().FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FLOAT_EQ(manager->ScreenRectX(), 6.4f);
    app.Step();
    EXPECT_EQ(manager->GetGameState(), GameState::LOGO);
    EXPECT_TRUE(manager->m_fadeInOut->isFading());
    EXPECT_EQ(manager->GetLanguageText(CustomEnum::LanguageTextType::EXIT_GAME).empty(), false);
    EXPECT_EQ(manager->GetData(CustomEnum::GameDataKey::SETTING_SOUND), "1");

    ASSERT_TRUE(app.ReachHome());
    EXPECT_EQ(manager->GetGameState(), GameState::PLAY);
    // The list holds one entry for each activation, so this also shows that neither scene was
    // loaded twice on the way home.
    EXPECT_EQ(app.engine().scenes().activatedScenes(), (std::vector<std::string>{"LogoScene", "PlayScene"}));
    EXPECT_EQ(app.engine().FindObjectOfType<GameManager>(), manager) << "the manager survives scene changes";
}

TEST(GameManager, PauseBGMAndPauseSoundHoldTheirChannelUntilToldToGoOn) {
    test_support::TestApp app;
    ASSERT_TRUE(app.ReachHome());  // the home screen's music is playing
    GameManager& manager = GameManager::Instance();
    manager.PlaySound(CustomEnum::Sound::BTN_COMMON, true);  // a looped effect, so that it keeps sounding
    struct Case {
        const char* name;
        // A reference to the live channel, so the checks below see its state after the pause and
        // not a copy taken before it.
        engine::AudioSource& source;
        std::function<void(bool)> pause;
    };
    const Case cases[] = {
        {"music", *manager.m_bgmPlayer->m_audioSource, [&](bool on) { manager.PauseBGM(on); }},
        {"effects", *manager.m_soundPlayer->m_audioSource, [&](bool on) { manager.PauseSound(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.source.IsPlaying());
        const auto clip = c.source.clip();
        c.pause(true);
        // Half a second of frames gives the per-frame updates a chance to restart the channel; the
        // pause has to outlast them.
        app.Step(30);
        EXPECT_FALSE(c.source.IsPlaying());
        c.pause(false);
        EXPECT_TRUE(c.source.IsPlaying());
        EXPECT_EQ(c.source.clip(), clip) << "the same clip goes on";
    }
}

TEST(FadeInOut, FadesOutInHalfASecondOfRealTimeAndLoadsOnce) {
    test_support::TestApp app;
    app.Step();  // INIT: the fade to the logo starts
    auto* manager = app.engine().FindObjectOfType<GameManager>();
    FadeInOut* fade = manager->m_fadeInOut;
    manager->ChangeScene("PlayScene");    // ignored: a fade is running
    app.engine().time().SetTimeScale(0);  // fades run on real time
    // Starts at one to count the Step above, in which the fade began. The limit of 100 ends the
    // loop if the fade makes no progress, as it would if it followed the stopped game time.
    int frames = 1;
    while (fade->isFading() && frames < 100) {
        app.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 31) << "30 frames of rising opacity, then the scene change";
    EXPECT_FLOAT_EQ(fade->m_fadeSr->color.a, 1.0f);
    // The end of the fade only starts the load, so the scene becomes active some frames later. A
    // first entry of LogoScene shows that the ignored request did not take its place.
    ASSERT_TRUE(app.StepUntil([&] { return app.engine().scenes().activatedScenes().size() == 1; }, 20));
    EXPECT_EQ(app.engine().scenes().activatedScenes().front(), "LogoScene");
    // The new scene is first seen under opaque black and is clear half a second later.
    app.Step();
    EXPECT_TRUE(fade->isFading());
    EXPECT_GT(fade->m_fadeSr->color.a, 0.9f);
    app.Step(31);
    EXPECT_FALSE(fade->isFading());
    EXPECT_EQ(fade->m_fadeSr->color.a, 0.0f);
    app.engine().time().SetTimeScale(1);
}

TEST(Logo, HandsOverToPlayOneSecondAfterItsEnd) {
    test_support::TestApp app;
    // The logo object exists once its scene has loaded, so the pointer can be fetched only after
    // this wait.
    ASSERT_TRUE(app.StepUntil([&] { return app.engine().FindObjectOfType<Logo>() != nullptr; }));
    auto* manager = app.engine().FindObjectOfType<GameManager>();
    Logo* logo = app.engine().FindObjectOfType<Logo>();
    ASSERT_TRUE(app.StepUntil([&] { return logo->IsInvoking(&Logo::InvokeSetState); }));
    EXPECT_EQ(manager->GetGameState(), GameState::LOGO);
    // The wait above ends in the frame that schedules the call. One second is 60 frames: after 59
    // the state must be unchanged, and the next one switches it.
    app.Step(59);
    EXPECT_EQ(manager->GetGameState(), GameState::LOGO);
    app.Step(1);
    EXPECT_EQ(manager->GetGameState(), GameState::PLAY);
    EXPECT_TRUE(manager->m_fadeInOut->isFading());
}

TEST(FadeInOut, ASceneChangeAskedForDuringTheLoadIsIgnoredAndTheOverlaySwallowsTouches) {
    test_support::TestApp app;
    ASSERT_TRUE(app.ReachHome());
    auto* manager = app.engine().FindObjectOfType<GameManager>();
    FadeInOut* fade = manager->m_fadeInOut;
    // Reaching home is not the end of the change: isChangingScene stays true through the fade-in,
    // and a request made before that would be ignored.
    ASSERT_TRUE(app.StepUntil([&] { return !fade->isChangingScene(); }, 60)) << "the home screen faded in";
    const size_t before = app.engine().scenes().activatedScenes().size();
    manager->ChangeScene("PlayScene");
    ASSERT_TRUE(fade->isFading());
    // Between the two fades isFading is false while isChangingScene is still true. A guard that
    // looked at isFading alone would accept a second request in this gap.
    ASSERT_TRUE(app.StepUntil([&] { return !fade->isFading(); }, 60)) << "faded out; the load runs";
    ASSERT_TRUE(fade->isChangingScene());
    EXPECT_TRUE(app.engine().ui().blocked());
    EXPECT_TRUE(app.engine().ui().IsPointerOverUI({1, 1})) << "a tap lands on the overlay, not in play";
    manager->ChangeScene("PlayScene");  // a second RESTART during the load

    ASSERT_TRUE(app.StepUntil([&] { return !fade->isChangingScene(); }, 200));
    EXPECT_EQ(app.engine().scenes().activatedScenes().size(), before + 1) << "loaded once";
    EXPECT_EQ(fade->m_fadeSr->color.a, 0.0f) << "and faded in";
    EXPECT_FALSE(app.engine().ui().blocked());
    // Another second of frames, in which a request that had been queued instead of dropped would
    // show up as one more scene.
    app.Step(60);
    EXPECT_EQ(app.engine().scenes().activatedScenes().size(), before + 1);
}

TEST(GameManager, AFailedSaveIsToldOnceInThePlayersLanguageAndTheGamePlaysOn) {
    test_support::TestApp app;
    ASSERT_TRUE(app.ReachHome());
    GameManager& manager = GameManager::Instance();
    engine::SettingsStore& store = app.engine().settings();
    {
        // Sixteen bytes are too few for the settings file, so the write fails. The limit is
        // confined to this block and is lifted before the frames below run.
        test_support::FileSizeLimit fullDisk(16);
        manager.SetData(CustomEnum::GameDataKey::BEST_SCORE, "123");
        EXPECT_FALSE(store.Flush());
    }
    // Flush reports the failure to its caller; the dialog is opened by the frames that follow.
    app.Step(2);
    ASSERT_EQ(app.engine().alerts().openCount(), 1);
    EXPECT_EQ(app.engine().alerts().top()->message, manager.GetScreenText("save_failed_no_space"))
        << "a full disk is named as the cause";
    // A missing text comes back as its own key, so the comparison above could hold with no text in
    // the table at all.
    EXPECT_NE(manager.GetScreenText("save_failed_no_space"), "save_failed_no_space")
        << "the text is in the table";
    app.engine().alerts().PressTop(true);
    {
        test_support::FileSizeLimit fullDisk(16);
        // A value other than "123", so that there is a change to save.
        manager.SetData(CustomEnum::GameDataKey::BEST_SCORE, "124");
        store.Flush();
    }
    app.Step(2);
    EXPECT_EQ(app.engine().alerts().openCount(), 0) << "once a launch";
    // Shows that the second save did fail; without it, the missing dialog could just mean that the
    // save had worked.
    EXPECT_GE(store.saveFailures(), 2);
    EXPECT_TRUE(app.play()) << "play goes on";
}

TEST(GameManager, EverySavedFileThatCannotBeWrittenIsToldAtLaunch) {
    const struct Case {
        const char* file;
        bool aLink;  // else a folder in the file's place
        engine::GraphicsMode mode;
    } cases[] = {
        {"leaderboard.json", false, engine::GraphicsMode::Null},
        {"achievements.json", true, engine::GraphicsMode::Null},
        {"analytics.jsonl", false, engine::GraphicsMode::Null},
        {"window.json", false, engine::GraphicsMode::Window},
    };
    for (const Case& c : cases) {
        test_support::TempFolder data, elsewhere;
        if (c.aLink) {
            // The link points to a file that does not exist, so a write that followed it would
            // create that file in the other folder, where the last check looks.
            std::filesystem::create_symlink(elsewhere / c.file, data / c.file);
        } else {
            // The inner folder keeps this one from being empty, so a plain remove or rename cannot
            // clear it out of the way.
            std::filesystem::create_directories(data / c.file / "inner");
        }
        // Built after the obstacle is in place, because the data folder is handed over here and
        // the files are tried at launch.
        test_support::TestApp app(c.mode, 1, data.path());
        // The game manager starts the services; the analytics check runs on a worker, in real time.
        app.Step();
        // Frames can pass faster than the worker finishes, so the ten frames below are counted
        // only once its result is there.
        app.engine().services().analytics().WaitIdle();
        ASSERT_TRUE(app.StepUntil([&] { return app.engine().alerts().openCount() > 0; }, 10))
            << c.file << ": nothing was said";
        // The general message and not the one for a full disk, since space is not the cause here.
        EXPECT_EQ(app.engine().alerts().top()->message, GameManager::Instance().GetScreenText("save_failed"))
            << c.file;
        EXPECT_FALSE(std::filesystem::exists(elsewhere / c.file)) << "nothing written through the link";
    }
}
