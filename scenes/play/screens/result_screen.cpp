/*
 * Builds the result screen as a modal layer carrying GameOverUI, with one popup whose object holds
 * the title, the new-best ribbon and the panel of scores and buttons. GameOverUI receives pointers
 * to the titles, the score texts and the popup's object, and the texts start with placeholder
 * values. All four buttons report to it by name.
 */
#include "gameplay/game_over_ui.h"
#include "manager/popup_curve.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/art.h"
#include "scenes/play/screens/screen_builders.h"
#include "scenes/play/screens/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {

// The caption is a sibling of the button, not its child, so the button's 0.95 scale leaves it
// alone. Both take the same x, and the caption stands 66 lower, at -292 against -226.
void MakeCaptionedButton(engine::GameObject& parent, const std::string& name, ArtId art, const char* caption,
                         float x, const OnClick& press) {
    ui::MakeButton(parent, name,
                   {.sprite = Art(art), .position = {x, -226}, .scale = 0.95f, .onClick = press});
    MakeLabel(parent, "Caption",
              {.text = caption, .fontSize = 20, .position = {x, -292}, .size = {160, 30}, .color = kCaption});
}

}  // namespace

GameOverUI& BuildResultScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "GameOverUI");
    auto& result = layer.AddComponent<GameOverUI>();
    auto press = [&result](const std::string& name) { result.OnTouchButton(name); };

    // Everything rises together when the screen has been filled.
    PopupCurve& popup = MakePopup(layer, "ResultPanel", false);
    engine::GameObject& content = popup.gameObject();
    engine::GameObject& panel = MakePanel(content, ArtId::PanelLarge, {0, -40});

    engine::UIText& gameOver =
        MakeTitle(content, "Title", {.text = "GAME OVER", .fontSize = 78, .position = {0, 392}});
    // Stands at the same spot as the title, so the two overlap while both are active.
    engine::GameObject& newBest =
        ui::MakeImage(content, "NewBest", {.sprite = Art(ArtId::NewBestRibbon), .position = {0, 392}})
            .gameObject();
    // Index 0 is the plain title and index 1 the ribbon; whatever picks by index depends on this
    // order.
    result.m_titleObj = {&gameOver.gameObject(), &newBest};

    MakeLabel(panel, "ScoreCaption",
              {.text = "SCORE", .fontSize = 32, .position = {0, 262}, .size = {400, 44}, .color = kCaption});
    result.m_scoreText = &MakeTitle(panel, "Score", {.text = "0", .fontSize = 124, .position = {0, 178}});
    result.m_BestText =
        &MakeLabel(panel, "Best", {.text = "BEST 0", .fontSize = 40, .position = {0, 78}, .size = {480, 56}});
    result.m_rankPerText = &MakeLabel(
        panel, "TopPercent", {.text = "TOP ??.??%", .fontSize = 36, .position = {0, 24}, .size = {480, 50}});

    MakePillButton(
        panel, "RESTART", "RESTART",
        {.sprite = Art(ArtId::ButtonGold), .position = {0, -98}, .onClick = press, .isDefault = true});
    MakeCaptionedButton(panel, "SHARE", ArtId::ButtonShare, "SHARE", -150, press);
    MakeCaptionedButton(panel, "RANK", ArtId::ButtonLeaderboard, "RANKING", 0, press);
    MakeCaptionedButton(panel, "OURGAMES", ArtId::ButtonMoreGames, "MORE GAMES", 150, press);

    // The popup's object rather than the panel, so that the title and the ribbon come and go with
    // the scores.
    result.m_gameOverObj = &content;
    return result;
}
