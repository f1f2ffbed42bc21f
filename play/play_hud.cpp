#include "assets/art/art.h"
#include "base/config.h"
#include "base/sorting_order.h"
#include "platform/fx/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "play/first_run_hint.h"
#include "play/play_builders.h"
#include "play/play_camera.h"
#include "play/play_panel.h"
#include "play/play_scene.h"
#include "play/player.h"
#include "play/plus_score_popup.h"
#include "play/potion_gauge_ui.h"
#include "play/score_ui.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_text_label.h"
#include "widgets/ui_world_pin.h"

namespace ui = engine::ui;

namespace {

const engine::Color kLabelShadow{0.09f, 0.04f, 0.24f, 0.75f};

/// Labels and pictures of the HUD let taps through to the play field; only the pause button takes them.
engine::UIText& MakeLabel(engine::GameObject& parent, const std::string& name, const ui::TextDef& def) {
    engine::UIText& label = ui::MakeText(parent, name, def);
    label.shadowColor = kLabelShadow;
    label.shadowOffset = {0, -float(def.fontSize) * 0.06f};
    label.raycastTarget = false;
    return label;
}

engine::UIImage& MakePicture(engine::GameObject& parent, const std::string& name, ArtId art) {
    engine::UIImage& image = ui::AddImage(ui::MakeStretched(parent, name), Art(art));
    image.raycastTarget = false;
    return image;
}

// Carpets come to rest two units apart, the topmost of them 1.36 units below the view's top (whose
// height is 11.36 units on any screen). The best score is written above that carpet, the score in the
// open sky beneath it, clear of the potions on the next one down.
constexpr float kScoreBelowTop = 2.2f;  // world units from the view's top to the score's middle

ScoreUI& BuildScore(engine::GameObject& panel) {
    engine::GameObject& node = ui::MakeStretched(panel, "ScoreUI");
    auto& score = node.AddComponent<ScoreUI>();
    // Written by the score display when the run starts, in the player's language.
    score.m_bestText = &MakeLabel(node, "Best",
                                  {.fontSize = 30,
                                   .anchor = {0.5f, 1},
                                   .position = {0, -24},
                                   .size = {480, 46},
                                   .color = engine::Color::FromBytes(0xFF, 0xD8, 0x6E),
                                   .minFontSize = 20});
    score.m_scoreText = &MakeLabel(node, "Score",
                                   {.text = "0",
                                    .fontSize = 100,
                                    .anchor = {0.5f, 1 - kScoreBelowTop / Config::SCREEN_RECT_Y},
                                    .size = {480, 124}});
    return score;
}

/// While the gauge is full: a halo pulsing behind the bar and sparkles rising off it. Particles are
/// drawn in the world, so the effect is pinned over the bar and ordered round the HUD's canvas.
engine::ParticleSystem& BuildFullGaugeEffect(engine::GameObject& gauge, engine::Camera& camera) {
    engine::GameObject& effect = gauge.CreateChild("FullGaugeEffect");
    auto& pin = effect.AddComponent<UIWorldPin>();
    pin.m_camera = &camera;
    pin.m_target = &ui::Rect(gauge);

    engine::ParticleSystemSettings halo;
    halo.playOnAwake = false;
    halo.duration = 1;
    halo.rateOverTime = 1.6f;
    halo.maxParticles = 3;
    halo.startLifetime = 1.25f;
    halo.startSpeed = 0;
    // Swelling a little past the bar as it brightens and fades, like a breath.
    halo.startSize = Art(ArtId::GaugeFullGlow)->worldSize().y * 1.15f;
    halo.sizeOverLifetime = engine::AnimationCurve::Linear(0, 0.95f, 1, 1.12f);
    halo.colorOverLifetime = {{0, {1, 1, 1, 0}}, {0.4f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    halo.sprite = Art(ArtId::GaugeFullGlow);
    halo.blendMode = engine::BlendMode::Additive;
    auto& haloParticles = effect.AddComponent<engine::ParticleSystem>(std::move(halo));
    haloParticles.sortingOrder = SortingOrder::HUD_CANVAS - 1;  // behind the bar

    engine::ParticleSystemSettings sparkles;
    sparkles.playOnAwake = false;
    sparkles.duration = 1;
    sparkles.rateOverTime = 16;
    sparkles.maxParticles = 24;
    sparkles.shape.type = engine::EmitterShape::Type::Box;
    sparkles.shape.boxSize = {2.7f, 0.25f};
    sparkles.startLifetime = {0.6f, 1.0f};
    sparkles.startSpeed = {0.25f, 0.7f};
    sparkles.startSize = {0.14f, 0.28f};
    sparkles.startRotation = {0, 90};
    sparkles.startColor = {engine::Color::FromBytes(0xFF, 0xE9, 0xA0),
                           engine::Color::FromBytes(0xFF, 0x8A, 0xE0)};
    sparkles.colorOverLifetime = {{0, {1, 1, 1, 0}}, {0.25f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    sparkles.sizeOverLifetime = {{0, 0.4f, 0, 0}, {0.3f, 1, 0, 0}, {1, 0.2f, 0, 0}};
    sparkles.sprite = Art(ArtId::Sparkle);
    sparkles.blendMode = engine::BlendMode::Additive;
    engine::GameObject& sparkleObject = effect.CreateChild("Sparkles");
    sparkleObject.AddComponent<engine::ParticleSystem>(std::move(sparkles)).sortingOrder =
        SortingOrder::HUD_CANVAS + 1;
    return haloParticles;
}

PotionGaugeUI& BuildGauge(engine::GameObject& panel, engine::Camera& camera) {
    engine::GameObject& gauge =
        ui::MakeNode(panel, "PotionGauge", {.anchor = {0.5f, 0}, .position = {14, 96}, .size = {300, 50}});
    auto& gaugeUI = gauge.AddComponent<PotionGaugeUI>();
    MakePicture(gauge, "Frame", ArtId::GaugeFrame);
    engine::UIImage& fill = MakePicture(gauge, "Fill", ArtId::GaugeFill);
    fill.fillMethod = engine::UIImage::FillMethod::Horizontal;
    fill.fillAmount = 0;
    // A full flask at the bar's left end says what fills it.
    engine::UIImage& potion = ui::MakeImage(
        gauge, "Potion",
        {.sprite = Art(ArtId::Potion), .anchor = {0, 0.5f}, .position = {-14, 4}, .scale = 1.1f});
    potion.raycastTarget = false;
    gaugeUI.m_gaugeImage = &fill;
    gaugeUI.m_maxParticle = &BuildFullGaugeEffect(gauge, camera);
    return gaugeUI;
}

// The hint sits in the open sky between the first two carpets above Pello, which every landing brings
// back to the same place on the screen: its middle 6.2 units below the view's top.
constexpr float kHintBelowTop = 6.2f;

FirstRunHint& BuildFirstRunHint(engine::GameObject& canvas, PlayScene& play) {
    engine::GameObject& node = ui::MakeStretched(canvas, "FirstRunHint");
    auto& hint = node.AddComponent<FirstRunHint>();
    hint.m_playScene = &play;
    engine::GameObject& panel = ui::MakeNode(
        node, "Panel", {.anchor = {0.5f, 1 - kHintBelowTop / Config::SCREEN_RECT_Y}, .size = {500, 124}});
    const engine::Color backdrop = engine::WithAlpha(screen_kit::kBackdrop, 0.55f);
    engine::UIImage& back = ui::AddImage(panel, nullptr, backdrop);
    back.raycastTarget = false;
    hint.m_parts.emplace_back(&back, backdrop);
    const char* const lines[] = {"hint_tap", "hint_middle", "hint_gauge"};
    for (int i = 0; i < 3; ++i) {
        const engine::Color color = i == 0 ? screen_kit::kTitleGold : engine::Color::White();
        engine::UIText& line = MakeLabel(panel, "Line",
                                         {.text = screen_kit::Text(lines[i]),
                                          .fontSize = 24,
                                          .position = {0, 36.0f - 36 * float(i)},
                                          .size = {480, 36},
                                          .color = color,
                                          .minFontSize = 16});
        ScreenTextLabel::Follow(line);
        hint.m_parts.emplace_back(&line, color);
    }
    hint.m_panel = &panel;
    return hint;
}

}  // namespace

void BuildPlayHud(engine::Scene& scene, PlayScene& play) {
    engine::GameObject& canvas = ui::MakeCanvas(scene, "PlayCanvas", SortingOrder::HUD_CANVAS);
    // The panel hides itself on its first frame and shows when play starts.
    engine::GameObject& panel = ui::MakeStretched(canvas, "PlayPanel");
    auto& playPanel = panel.AddComponent<PlayPanel>();

    // First, so that it lies under the rest of the HUD.
    engine::UIImage& djScreen = MakePicture(panel, "DoubleJumpScreen", ArtId::DoubleJumpFrame0);
    playPanel.m_djScreenImage = &djScreen;
    playPanel.m_djScreenSprite = {Art(ArtId::DoubleJumpFrame0), Art(ArtId::DoubleJumpFrame1)};

    playPanel.m_scoreUI = &BuildScore(panel);
    ui::MakeButton(panel, "PAUSE",
                   {.sprite = Art(ArtId::PauseButton),
                    .anchor = {1, 1},
                    .position = {-62, -62},
                    .onClick = [&playPanel](const std::string& name) { playPanel.OnTouchButton(name); }});
    play.m_playPanel = &playPanel;
    play.m_potionGaugeUI = &BuildGauge(panel, *play.m_playCamera->m_camera);
    // Pello, built before the HUD, fills the same gauge.
    play.m_player->m_potionGaugeUI = play.m_potionGaugeUI;
    play.m_plusScoreSpine = &MakePlusScorePopup(scene);
    BuildFirstRunHint(canvas, play);
}
