/*
 * Assembles the pause popup and ties its buttons to PauseUI, which it returns with its panel
 * pointers filled. The name given to each button is the string that OnTouchButton compares, so the
 * two must change together. The settings screen and the continue hook are not set here; the former
 * must be in place before SETTINGS is pressed.
 */
#include "screens/pause/pause_screen.h"

#include "assets/art/art.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "screens/pause/pause_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

PauseUI& BuildPauseScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "PauseUI");
    auto& pause = layer.AddComponent<PauseUI>();
    auto press = [&pause](const std::string& name) { pause.OnTouchButton(name); };

    // The panel hides the pause screen when it has closed, which is what lets game time run again.
    PopupCurve& popup = MakePopup(layer, "PausePanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelSmall, {0, 0});
    MakeTitle(
        panel, "Title",
        {.text = Text("paused"), .fontSize = 60, .anchor = {0.5f, 1}, .position = {0, -70}, .width = 480});
    // A press here may leave the panel open: the handler returns early when m_onContinue is set
    // and answers false.
    MakePillButton(panel, "CONTINUE", Text("continue"),
                   {.sprite = Art(ArtId::ButtonGold),
                    .position = {0, 8},
                    .scale = 0.9f,
                    .onClick = press,
                    .isDefault = true});
    MakePillButton(
        panel, "RESTART", Text("restart"),
        {.sprite = Art(ArtId::ButtonTeal), .position = {0, -112}, .scale = 0.9f, .onClick = press});
    // The settings in the panel's corner, where other panels have their close button.
    ui::MakeButton(panel, "SETTINGS",
                   {.sprite = Art(ArtId::ButtonSettings),
                    .anchor = {1, 1},
                    .position = {-26, -26},
                    .scale = 0.72f,
                    .onClick = press});
    // Showing the screen and closing it by CONTINUE both go through m_popupCurve, so it has to be
    // set before the first pause.
    pause.m_pauseObj = &popup.gameObject();
    pause.m_popupCurve = &popup;
    return pause;
}
