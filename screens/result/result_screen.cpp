#include "screens/result/result_screen.h"

#include "assets/art/art.h"
#include "assets/art/ui_art.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/result/game_over_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {

// The ribbon's band, where its word goes: 15 pixels below the picture's middle, in deep red ink.
constexpr float kRibbonBandY = -15;
constexpr engine::Color kRibbonInk = engine::Color::FromBytes(0x6E, 0x0A, 0x22);

constexpr engine::Vector2 kPanelPosition{0, -40};
constexpr float kPanelTop = kPanelPosition.y + art::kPanelLargeHeight * 0.5f;
// The shade behind the titles fades in over the panel's top, hidden by the panel but beside it.
constexpr float kShadeFade = 80;
// Far enough up to reach past the top of any screen the popup is centred on.
constexpr float kShadeHeight = 2000;

/// The world stays dimmed around the panel, but none of it shows behind the titles: a shade of the
/// backdrop's colour over the whole width, from the panel's top up, fading in over the panel's top.
void MakeTitleShade(engine::GameObject& layer) {
    auto band = [&](const std::string& name, const engine::Sprite* sprite, float bottom, float top) {
        engine::GameObject& node =
            ui::MakeNode(layer, name, {.position = {0, (bottom + top) * 0.5f}, .size = {0, top - bottom}});
        engine::RectTransform& rt = ui::Rect(node);
        rt.anchorMin.x = 0;
        rt.anchorMax.x = 1;
        ui::AddImage(node, sprite, kBackdrop);
    };
    band("TitleShadeFade", Art(ArtId::ShadeRamp), kPanelTop - kShadeFade, kPanelTop);
    band("TitleShade", nullptr, kPanelTop, kPanelTop + kShadeHeight);
}

void MakeCaptionedButton(engine::GameObject& parent, const std::string& name, ArtId art, const char* caption,
                         float x, const OnClick& press) {
    ui::MakeButton(parent, name,
                   {.sprite = Art(art), .position = {x, -226}, .scale = 0.95f, .onClick = press});
    MakeLabel(parent, "Caption",
              {.text = Text(caption),
               .fontSize = 20,
               .position = {x, -292},
               .size = {140, LineHeight(20)},
               .color = kCaption,
               .minFontSize = 14});
}

// The ribbon's word is written over its band, so that it can be in the player's language.
engine::GameObject& MakeNewBestRibbon(engine::GameObject& content) {
    engine::GameObject& ribbon =
        ui::MakeImage(content, "NewBest", {.sprite = Art(ArtId::NewBestRibbon), .position = {0, 392}})
            .gameObject();
    engine::UIText& word = MakeLabel(ribbon, "Word",
                                     {.text = Text("new_best"),
                                      .fontSize = 30,
                                      .position = {0, kRibbonBandY},
                                      .size = {290, LineHeight(30)},
                                      .minFontSize = 20});
    word.shadowColor = kRibbonInk;
    return ribbon;
}

}  // namespace

GameOverUI& BuildResultScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "GameOverUI");
    MakeTitleShade(layer);
    auto& result = layer.AddComponent<GameOverUI>();
    auto press = [&result](const std::string& name) { result.OnTouchButton(name); };

    // Everything rises together when the screen has been filled. A player still tapping as he dies
    // must see his score: the buttons wait until the panel has arrived.
    PopupCurve& popup = MakePopup(layer, "ResultPanel", false);
    popup.m_inputGroup = &popup.gameObject().AddComponent<engine::CanvasGroup>();
    engine::GameObject& content = popup.gameObject();
    engine::GameObject& panel = MakePanel(content, ArtId::PanelLarge, kPanelPosition);

    engine::UIText& gameOver =
        MakeTitle(content, "Title", {.text = Text("game_over"), .fontSize = 78, .position = {0, 392}});
    result.m_titleObj = {&gameOver.gameObject(), &MakeNewBestRibbon(content)};

    MakeLabel(panel, "ScoreCaption",
              {.text = Text("score"),
               .fontSize = 32,
               .position = {0, 262},
               .size = {400, LineHeight(32)},
               .color = kCaption,
               .minFontSize = 22});
    result.m_scoreText =
        &MakeTitle(panel, "Score", {.text = "0", .fontSize = 124, .position = {0, 178}, .width = 480});
    // Filled when the screen opens; the best score may be long, so both lines may be drawn smaller.
    result.m_BestText =
        &MakeLabel(panel, "Best",
                   {.fontSize = 40, .position = {0, 80}, .size = {480, LineHeight(40)}, .minFontSize = 26});
    result.m_rankPerText =
        &MakeLabel(panel, "TopPercent",
                   {.fontSize = 36, .position = {0, 24}, .size = {480, LineHeight(36)}, .minFontSize = 24});

    MakePillButton(
        panel, "RESTART", Text("restart"),
        {.sprite = Art(ArtId::ButtonGold), .position = {0, -98}, .onClick = press, .isDefault = true});
    MakeCaptionedButton(panel, "SHARE", ArtId::ButtonShare, "share", -150, press);
    MakeCaptionedButton(panel, "RANK", ArtId::ButtonLeaderboard, "ranking", 0, press);
    MakeCaptionedButton(panel, "OURGAMES", ArtId::ButtonMoreGames, "more_games", 150, press);

    result.m_gameOverObj = &content;
    return result;
}
