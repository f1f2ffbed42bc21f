/*
 * Finds out from rendered frames whether the score labels overlap the carpets. For each of three
 * sideways carpet positions it takes a frame with labels and carpets, one without the labels and
 * one without either. The difference between neighbouring frames gives the label pixels and the
 * carpet pixels, and no pixel may be in both sets.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/image.h"
#include "platform/core/time.h"
#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_text.h"
#include "play/carpet.h"
#include "play/carpet_root.h"
#include "play/play_panel.h"
#include "play/play_scene.h"
#include "play/score_ui.h"
#include "support/test_app.h"

namespace {

// Pixels where two frames differ.
std::vector<bool> Changed(const engine::Image& a, const engine::Image& b) {
    // Both images must have the same size, since the second is read at the indexes of the first.
    std::vector<bool> changed(a.pixels.size());
    for (size_t i = 0; i < a.pixels.size(); ++i) changed[i] = a.pixels[i] != b.pixels[i];
    return changed;
}

}  // namespace

// The score and best labels are drawn over the sky between the carpets that rest in view, not over one:
// wherever the carpets hang across the view, with a potion on each.
TEST(PlayHud, TheScoresAreDrawnClearOfEveryRestingCarpet) {
    // Headless graphics, because the test reads back the pixels it draws.
    test_support::TestApp app{engine::GraphicsMode::Headless};
    ASSERT_TRUE(app.StartRun());
    PlayScene& play = *app.play();
    app.Step(30);                         // every carpet revealed, the camera at rest
    app.engine().time().SetTimeScale(0);  // nothing moves between the frames compared
    ScoreUI& score = *play.m_playPanel->m_scoreUI;
    score.SetScore("888");
    auto frame = [&] {
        // The step draws a new frame, so that objects just switched on or off show up in the
        // pixels read.
        app.Step();
        return *app.engine().graphics().ReadPixels();
    };
    CarpetRoot& carpets = *play.m_carpetRoot;
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        SCOPED_TRACE(x);
        for (int i = 0; i < carpets.carpetCount(); ++i) {
            Carpet& carpet = *carpets.GetCarpet(i);
            const engine::Vector3 at = carpet.transform().localPosition();
            // Only x changes. Height and depth stay as the scene set them, since the gaps between
            // the carpets are what the labels must fit into.
            carpet.transform().SetLocalPosition({x, at.y, at.z});
            carpet.m_potionObj->SetActive(true);
        }
        // The pass before left both labels switched off.
        score.m_scoreText->gameObject().SetActive(true);
        score.m_bestText->gameObject().SetActive(true);
        const engine::Image withLabels = frame();
        score.m_scoreText->gameObject().SetActive(false);
        score.m_bestText->gameObject().SetActive(false);
        const engine::Image withoutLabels = frame();
        for (int i = 0; i < carpets.carpetCount(); ++i)
            carpets.GetCarpet(i)->m_carpetImageObj->SetActive(false);
        const engine::Image withoutCarpets = frame();
        for (int i = 0; i < carpets.carpetCount(); ++i)
            carpets.GetCarpet(i)->m_carpetImageObj->SetActive(true);
        const std::vector<bool> labels = Changed(withLabels, withoutLabels);
        // Taken from the two frames without labels, so that a label drawn on top cannot hide the
        // carpet pixels beneath it.
        const std::vector<bool> carpetPixels = Changed(withoutLabels, withoutCarpets);
        int both = 0, labelPixels = 0;
        for (size_t i = 0; i < labels.size(); ++i) {
            labelPixels += labels[i];
            both += labels[i] && carpetPixels[i];
        }
        // Guards the check below, which would also pass with 0 if no label had been drawn.
        EXPECT_GT(labelPixels, 2000) << "the labels are drawn";
        EXPECT_EQ(both, 0) << "pixels of a label over a carpet";
    }
}
