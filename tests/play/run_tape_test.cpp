/*
 * Lets a bot play whole runs in the real game and checks that what the tape recorded plays back to
 * the same ending. A session produces the run, the test copies it out of the tape before that
 * launch ends, and the copy is then either verified on its own or watched in a second launch with
 * another seed. Further tests cover a replay that drifts from its record, a run played while
 * promotions were shown, and the best run kept on disk from one launch to the next.
 */
#include "play/run_tape.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/autoplay_bot.h"
#include "app/autoplay_session.h"
#include "base/services/online_app.h"
#include "platform/core/crc32.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/runtime/engine_options.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"
#include "play/best_run.h"
#include "play/play_panel.h"
#include "replay/replay_check.h"
#include "screens/leaderboard/leaderboard_ui.h"
#include "screens/pause/pause_ui.h"
#include "screens/result/game_over_ui.h"
#include "support/service_views.h"
#include "support/temp_folder.h"
#include "support/test_app.h"

using CustomEnum::PlayState;
using replay::Input;
using test_support::TestApp;

namespace {

/// The game with the bot playing it, as a --record session would be.
struct BotSession {
    explicit BotSession(uint64_t seed, const std::filesystem::path& data = {})
        : app(engine::GraphicsMode::Null, seed, data),
          bot(AddAutoplayBot(app.engine().scenes().persistentScene().CreateObject("Session"), seed)) {}
    // Dereferences the scene pointer, so it may be called only while a play scene exists; waits
    // that span a scene change test app.play() first.
    PlayScene& play() { return *app.play(); }
    RunTape& tape() { return RunTape::Instance(); }
    bool StepUntilGameOver(int maxFrames = 20000) {
        return app.StepUntil([&] { return app.play() && play().GetPlayState() == PlayState::GAMEOVER; },
                             maxFrames);
    }
    // Must stay declared before the bot: members are initialised in this order, and the bot is
    // created inside this app's engine.
    TestApp app;
    // A reference only, since the bot belongs to the object it was added to in the persistent
    // scene.
    AutoplayBot& bot;
};

/// Taps the middle of a shown button, as a finger would: the tap reaches it in the next frame's input.
void TapButton(engine::Engine& engine, engine::GameObject& root, const std::string& name) {
    engine::UIButton* button = test_support::FindButton(root, name);
    ASSERT_NE(button, nullptr) << name;
    auto& rt = *button->gameObject().GetComponent<engine::RectTransform>();
    // The rectangle is in the button's own coordinates, so its middle is mapped to the canvas
    // before the tap is placed there.
    const engine::Rect r = rt.rect();
    // A finger of its own: the bot's taps are finger 0.
    engine.input().InjectTap(rt.localToCanvas().Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f}), 1);
}

/// A key held down for a frame.
void PressKey(TestApp& app, engine::Key key) {
    app.engine().input().InjectKeyDown(key);
    app.Step();
    app.engine().input().InjectKeyUp(key);
}

bool Holds(const replay::Replay& run, Input input) {
    return std::any_of(run.events.begin(), run.events.end(),
                       [&](const replay::Event& e) { return e.input == input; });
}

}  // namespace

TEST(RunTape, ARunPausedAndContinuedEveryWayReplaysToItsEnding) {
    // Declared outside the block so that it outlives the session it is copied from.
    replay::Replay run;
    {
        BotSession session(7);
        // Waits for the third carpet step, so that jumps have been recorded before the first
        // pause.
        ASSERT_TRUE(session.app.StepUntil([&] {
            return session.app.play() && session.play().GetPlayState() == PlayState::PLAY &&
                   session.play().GetCarpetStep() >= 3;
        }));
        engine::Engine& e = session.app.engine();
        // Paused and continued by the keyboard, then by the screens' buttons, each within the bot's patience.
        auto stepUntil = [&](PlayState state) {
            // Five frames at most: the change of state must follow the key or the button promptly.
            return session.app.StepUntil([&] { return session.play().GetPlayState() == state; }, 5);
        };
        PressKey(session.app, engine::Key::P);
        ASSERT_TRUE(stepUntil(PlayState::PAUSE));
        session.app.Step(12);
        PressKey(session.app, engine::Key::P);
        ASSERT_TRUE(stepUntil(PlayState::PLAY));
        // Some frames of play between the two pauses, so the recording has to place the second one
        // correctly too.
        session.app.Step(40);
        TapButton(e, session.play().m_playPanel->gameObject(), "PAUSE");
        ASSERT_TRUE(stepUntil(PlayState::PAUSE));
        session.app.Step(20);
        TapButton(e, session.play().m_pauseUI->gameObject(), "CONTINUE");
        ASSERT_TRUE(stepUntil(PlayState::PLAY));
        ASSERT_TRUE(session.StepUntilGameOver());

        ASSERT_TRUE(session.tape().lastRun());
        // A copy, because the tape's own run is reached through a launch that ends with this
        // block.
        run = *session.tape().lastRun();
        // The seed and the frame step are what a replay needs to draw the same numbers and move at
        // the same pace.
        EXPECT_EQ(run.start.seed, 7u);
        EXPECT_EQ(run.start.frameSeconds, *e.options().fixedDeltaTime);
        EXPECT_EQ(run.ending, session.play().RunEnding());
        EXPECT_EQ(run.ending.score, session.play().score());
    }
    // The start comes before any other input, so a replay knows on which frame the run began.
    EXPECT_EQ(run.events.front().input, Input::Start);
    // The keyboard leaves PauseKey, the two screen buttons leave Pause and Continue, and the bot's
    // taps leave Jump.
    for (Input input : {Input::Jump, Input::Pause, Input::Continue, Input::PauseKey})
        EXPECT_TRUE(Holds(run, input)) << int(input);
    // Checked once the launch is over, as a leaderboard's service would check it.
    const replay::Outcome outcome = replay::Verify(run);
    EXPECT_TRUE(outcome.ok) << outcome.error;
}

// Box2D turns bodies with the C library's sinf and cosf, which differ from one library to the next: a run
// plays alike on every build only while nothing it collides with turns.
TEST(RunTape, NothingARunCollidesWithTurnsBeforeItsGameOver) {
    BotSession session(7);
    std::vector<engine::Collider2D*> colliders;
    int checkedFrames = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        session.app.Step();
        // No play scene has been loaded yet in the first frames, so there is nothing to check.
        if (!session.app.play()) continue;
        // Leaves before the colliders of that frame are looked at, as the rule holds only up to
        // the game over.
        if (session.play().GetPlayState() == PlayState::GAMEOVER) break;
        // The list is reused, so it is emptied before each search.
        colliders.clear();
        session.app.engine().world().FindObjectsOfType(colliders);
        for (const engine::Collider2D* c : colliders)
            ASSERT_EQ(c->transform().rotation(), 0.0f) << c->gameObject().name() << " on frame " << frame;
        ++checkedFrames;
    }
    EXPECT_EQ(session.play().GetPlayState(), PlayState::GAMEOVER);
    // Guards against a pass in which the run ended early and hardly anything was checked.
    EXPECT_GT(checkedFrames, 1000);
}

TEST(RunTape, AWatchedRunPlaysAsRecordedWhateverThePlayerDoesAndTheSessionGoesOn) {
    replay::Replay recorded;
    {
        BotSession first(7);
        ASSERT_TRUE(first.StepUntilGameOver());
        ASSERT_TRUE(first.tape().lastRun());
        // Copied before the first launch ends; the second has a tape and a generator of its own.
        recorded = *first.tape().lastRun();
    }
    // Another launch watches it, its bot tapping away all the while as an impatient player would.
    BotSession second(8);
    // With seed 8 against the recorded 7, an equal ending must come from the replay, not from two
    // launches drawing alike.
    ASSERT_TRUE(second.app.ReachHome());
    // ChangeScene reports whether it took the request, so it is asked again each frame until it
    // does.
    ASSERT_TRUE(second.app.StepUntil([&] { return GameManager::Instance().ChangeScene("PlayScene"); }, 120));
    second.tape().PlayReplay(recorded, true);
    ASSERT_TRUE(second.app.StepUntil([&] { return second.tape().replayFinished(); }, 20000));
    EXPECT_EQ(second.tape().replayError(), "");
    EXPECT_EQ(second.tape().replayEnding(), recorded.ending);
    // Shows that the bot really tapped during the watch, so the equal ending means those taps did
    // not reach the run.
    EXPECT_GT(second.bot.taps(), 0);
    EXPECT_FALSE(second.play().resultOpened()) << "a watched run is not scored again";

    // The home screen comes back, and the launch goes on with its own generator.
    ASSERT_TRUE(second.app.StepUntil([&] { return !second.tape().replaying(); }, 300));
    // The scene must be a new one that is not a replay, and must have got as far as HOME.
    ASSERT_TRUE(second.app.StepUntil([&] {
        return second.app.play() && !second.play().isReplay() &&
               second.play().GetPlayState() == PlayState::HOME;
    }));
    // The watched run was recorded with seed 7, so reading 8 here shows that the launch has its
    // own generator back.
    EXPECT_EQ(second.app.engine().random().seed(), 8u);
    ASSERT_TRUE(second.StepUntilGameOver());
    ASSERT_TRUE(second.tape().lastRun());
    // The next run is recorded under the launch's seed, with nothing left over from the watched
    // one.
    EXPECT_EQ(second.tape().lastRun()->start.seed, 8u);
}

TEST(RunTape, AWatchThatGoesOtherwiseEndsThereAndTheHomeScreenComesBack) {
    replay::Replay forged;
    {
        BotSession first(7);
        ASSERT_TRUE(first.StepUntilGameOver());
        forged = *first.tape().lastRun();
    }
    // An input two frames late: the run goes otherwise, and would go on without a player.
    forged.events[10].frame += 2;
    BotSession second(8);
    second.bot.restartAllowed = false;
    ASSERT_TRUE(second.app.ReachHome());
    ASSERT_TRUE(second.app.StepUntil([&] { return GameManager::Instance().ChangeScene("PlayScene"); }, 120));
    second.tape().PlayReplay(forged, true);
    ASSERT_TRUE(second.app.StepUntil([&] { return second.tape().replayFinished(); }, 20000));
    // A watch that fails also counts as finished; what sets it apart is the error, which stays
    // empty after a good one.
    EXPECT_FALSE(second.tape().replayError().empty());
    ASSERT_TRUE(second.app.StepUntil([&] { return !second.tape().replaying(); }, 300));
    ASSERT_TRUE(second.app.StepUntil([&] {
        return second.app.play() && !second.play().isReplay() &&
               second.play().GetPlayState() == PlayState::HOME;
    }));
}

TEST(RunTape, ARunReplaysWithoutThePromotionsItsLaunchShowed) {
    // The banner's game is drawn while the home screen waits, at a moment the server decides: the play's
    // draws must not move with it, or the run would replay otherwise without the server.
    replay::Replay run;
    {
        test_support::OnlineApp online;
        AddAutoplayBot(online.app.engine().scenes().persistentScene().CreateObject("Session"), 1);
        ASSERT_TRUE(online.RunUntil(
            [&] { return online.app.play() && online.app.play()->GetPlayState() == PlayState::GAMEOVER; },
            300));
        // Without a banner in this launch, the check at the end would prove nothing about
        // promotions.
        EXPECT_TRUE(online.manager().IsGameBannerPopup()) << "the banner was shown before the run";
        ASSERT_TRUE(RunTape::Instance().lastRun());
        // Copied out so that the online app is gone by the time the run is verified.
        run = *RunTape::Instance().lastRun();
    }
    const replay::Outcome outcome = replay::Verify(run);
    EXPECT_TRUE(outcome.ok) << outcome.error;
}

TEST(RunTape, TheBestRunIsKeptInTheDataFolderAndTheRankingOffersToWatchIt) {
    // Declared ahead of both launches, so the folder and the file in it outlast the first one.
    test_support::TempFolder data;
    replay::Replay best;
    {
        BotSession session(7, data.path());
        // Waits for the result to open, not just for GAMEOVER, because the test goes on to ask
        // whether the result was a best.
        ASSERT_TRUE(session.app.StepUntil([&] { return session.app.play() && session.play().resultOpened(); },
                                          20000));
        // The folder starts empty, so there is no earlier best for this run to beat.
        ASSERT_TRUE(session.play().resultIsBest());
        ASSERT_TRUE(BestRun::Instance().run());
        best = *BestRun::Instance().run();
        // The run kept as best is the very one the tape has just recorded.
        EXPECT_EQ(best, *session.tape().lastRun());
        LeaderboardUI& board = *session.play().m_gameOverUI->m_leaderboardUI;
        EXPECT_TRUE(board.m_canWatch());
        session.bot.restartAllowed = false;
        // Calls the handler by the button's name, so no tap has to find its way through the
        // screen.
        board.OnTouchButton("WATCH");
        EXPECT_TRUE(session.tape().replaying());
        ASSERT_TRUE(session.app.StepUntil([&] { return session.tape().replayFinished(); }, 20000));
        EXPECT_EQ(session.tape().replayError(), "");
    }
    // The next launch finds it.
    TestApp again(engine::GraphicsMode::Null, 9, data.path());
    ASSERT_TRUE(again.ReachHome());
    // This launch has played nothing, so the run can only have come from the folder.
    ASSERT_TRUE(BestRun::Instance().run());
    EXPECT_EQ(*BestRun::Instance().run(), best);
}

TEST(RunTape, ABestRunFileThatIsNotOneIsSetAsideAndOneOfAnotherVersionKept) {
    struct Case {
        const char* what;
        // What the file holds at launch. Two valid runs are also refused, since a best-run file
        // has to hold exactly one.
        std::vector<uint8_t> bytes;
        // Whether the file must still be there unchanged after the launch, or have been moved
        // aside.
        bool keptAsItIs;
    };
    // An empty list of runs still encodes to a whole file, so changing the version byte leaves
    // nothing else wrong with it but the checksum.
    std::vector<uint8_t> otherVersion = replay::Encode(std::vector<replay::Replay>{});
    otherVersion[4] = replay::kVersion + 1;  // resealed below
    const Case cases[] = {
        {"not a replay", {'h', 'e', 'l', 'l', 'o'}, false},
        {"two runs",
         replay::Encode(std::vector<replay::Replay>(
             2, replay::Replay{{0, 0, 0.5, 0, 1, 1}, {}, {0, 0, replay::Death::None, 1, 0}})),
         false},
        {"another version", otherVersion, true},
    };
    for (const Case& c : cases) {
        test_support::TempFolder data;
        std::vector<uint8_t> bytes = c.bytes;
        // Without a right checksum the file would count as damaged and be set aside, and the case
        // would not test the version at all.
        if (c.keptAsItIs) {
            // A file of another version, with its own checksum right.
            const uint32_t crc = engine::Crc32(std::span(bytes).first(bytes.size() - 4));
            for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + size_t(i)] = uint8_t(crc >> (8 * i));
        }
        const auto file = data.path() / BestRun::kFileName;
        // Written before the app starts, because the launch is what reads the file.
        ASSERT_TRUE(engine::WriteFileAtomically(file, bytes));
        TestApp app(engine::GraphicsMode::Null, 1, data.path());
        ASSERT_TRUE(app.ReachHome());
        EXPECT_FALSE(BestRun::Instance().run()) << c.what;
        // A missing file reads as no bytes, which match none of the cases, so the comparison is
        // true only for a file left untouched.
        EXPECT_EQ(engine::ReadFile(file).value_or(std::vector<uint8_t>{}) == bytes, c.keptAsItIs) << c.what;
        // A new folder for each case means that the first file set aside gets the number 1.
        EXPECT_EQ(engine::FileExists(data.path() / (std::string(BestRun::kFileName) + ".corrupt-1")),
                  !c.keptAsItIs)
            << c.what;
        // No run was loaded in any of the cases, so the ranking must not offer one to watch.
        EXPECT_FALSE(app.play()->m_gameOverUI->m_leaderboardUI->m_canWatch()) << c.what;
    }
}
