/*
 * Puts the score text and the potion gauge under one stretched panel on a canvas of their own, and
 * passes both components on through refs.
 */
#include "gameplay/play_panel.h"
#include "gameplay/potion_gauge_ui.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_text.h"
#include "scenes/art.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_scene_refs.h"

namespace ui = engine::ui;

void BuildPlayHud(engine::Scene& scene, PlaySceneRefs& refs) {
    engine::GameObject& canvas = ui::MakeCanvas(scene, "PlayCanvas", 100);
    engine::GameObject& panel = ui::MakeStretched(canvas, "PlayPanel");
    auto& playPanel = panel.AddComponent<PlayPanel>();
    playPanel.m_scoreText = &ui::MakeText(panel, "Score", "0", 96, {0.5f, 1}, {0, -150}, {400, 120});
    refs.playPanel = &playPanel;
    refs.potionGaugeUI = &ui::MakeNode(panel, "PotionGauge", {0.5f, 0}, {0, 80}, {300, 50}).AddComponent<PotionGaugeUI>();
    // Both widgets are children of this panel, so they stay hidden with it until it is activated.
    panel.SetActive(false);
}
