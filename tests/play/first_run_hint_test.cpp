/*
 * Checks when the first-run hint is shown, when it goes away for good, and that it lets taps
 * through. The tests run whole games, and where memory between launches matters, two games in turn
 * share one temporary folder. Landings are faked by setting the carpet step, and the stored
 * FIRST_RUN_HINT_SEEN value tells whether the hint is used up.
 */
#include "play/first_run_hint.h"

#include <gtest/gtest.h>

#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/temp_folder.h"
#include "support/test_app.h"

using CustomEnum::GameDataKey;
using CustomEnum::PlayState;
using test_support::TestApp;

namespace {

FirstRunHint& HintOf(TestApp& app) {
    return *app.engine().FindObjectOfType<FirstRunHint>();
}

/// Landings of the run so far, as Pello's would count them.
void Land(TestApp& app, int landings) {
    // The step after the change gives the hint a frame in which to notice the new count.
    app.play()->SetCarpetStep(landings);
    app.Step();
}

// The fade time in frames at 60 a second, with two frames to spare for rounding and for the frame
// that starts the fade.
constexpr int kFadeFrames = int(FirstRunHint::FADE_SECONDS * 60) + 2;

}  // namespace

TEST(FirstRunHint, ShowsInTheFirstRunsUntilTheFirstLandingsAndNeverAgain) {
    test_support::TempFolder folder;
    {
        // The inner scope ends this game before the next one opens the same folder, so the second
        // relies on what was stored there.
        TestApp app(engine::GraphicsMode::Null, 1, folder.path());
        ASSERT_TRUE(app.ReachHome());
        app.Step();
        EXPECT_FALSE(HintOf(app).isShown()) << "the home screen says how to start";
        ASSERT_TRUE(app.StartRun());
        EXPECT_TRUE(HintOf(app).isShown());

        // A run that ends before the landings leaves it due: the next run shows it again.
        Land(app, FirstRunHint::LANDINGS - 1);
        app.play()->SetPlayState(PlayState::GAMEOVER);
        app.Step();
        EXPECT_FALSE(HintOf(app).isShown());
        EXPECT_NE(GameManager::Instance().GetData(GameDataKey::FIRST_RUN_HINT_SEEN), "1");
        GameManager::Instance().ChangeScene("PlayScene");
        // Kept only for comparison: the new run may start once the scene pointer differs from this
        // one.
        PlayScene* first = app.play();
        ASSERT_TRUE(app.StepUntil([&] { return app.play() && app.play() != first; }));
        ASSERT_TRUE(app.StartRun());
        EXPECT_TRUE(HintOf(app).isShown());

        for (int landing = 1; landing < FirstRunHint::LANDINGS; ++landing) {
            Land(app, landing);
            EXPECT_TRUE(HintOf(app).isShown()) << landing;
        }
        Land(app, FirstRunHint::LANDINGS);
        EXPECT_EQ(GameManager::Instance().GetData(GameDataKey::FIRST_RUN_HINT_SEEN), "1");
        app.Step(kFadeFrames);
        EXPECT_FALSE(HintOf(app).isShown()) << "faded out";
    }
    TestApp next(engine::GraphicsMode::Null, 1, folder.path());
    ASSERT_TRUE(next.StartRun());
    next.Step(10);
    EXPECT_FALSE(HintOf(next).isShown()) << "never again";
}

TEST(FirstRunHint, APlayerWhoPlayedBeforeTheHintCameAlongIsNotShownIt) {
    test_support::TempFolder folder;
    {
        TestApp earlier(engine::GraphicsMode::Null, 1, folder.path());
        ASSERT_TRUE(earlier.ReachHome());
        // A stored best score is the only trace of earlier play here; the seen flag itself is not
        // set by the test.
        GameManager::Instance().SetData(GameDataKey::BEST_SCORE, "12");
    }
    TestApp app(engine::GraphicsMode::Null, 1, folder.path());
    ASSERT_TRUE(app.StartRun());
    EXPECT_FALSE(HintOf(app).isShown());
}

TEST(FirstRunHint, ATapOnTheHintJumpsAsATapAnywhere) {
    TestApp app;
    ASSERT_TRUE(app.StartRun());
    ASSERT_TRUE(HintOf(app).isShown());
    const engine::RectTransform& panel = engine::ui::Rect(*HintOf(app).m_panel);
    const engine::Rect r = panel.rect();
    // The panel's middle is converted from its own space to canvas space, which the pointer check
    // is given.
    const engine::Vector2 middle = panel.localToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_FALSE(app.engine().ui().IsPointerOverUI(middle));
}
