/*
 * Builds the pause screen as a modal layer carrying PauseUI, with a small popup panel of two
 * buttons inside it. Both buttons call PauseUI::OnTouchButton with their name, so the names here
 * must match those it tests for.
 */
#include "manager/popup_curve.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_button.h"
#include "scenes/play/screens/screen_builders.h"
#include "scenes/play/screens/screen_kit.h"
#include "ui/pause_ui.h"

using namespace screen_kit;

PauseUI& BuildPauseScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "PauseUI");
    auto& pause = layer.AddComponent<PauseUI>();
    auto press = [&pause](const std::string& name) { pause.OnTouchButton(name); };

    // The panel hides the pause screen when it has closed, which is what lets game time run again.
    PopupCurve& popup = MakePopup(layer, "PausePanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelSmall, {0, 0});
    MakeTitle(panel, "PAUSED", {0.5f, 1}, {0, -70}, 60);
    MakePillButton(panel, "CONTINUE", ArtId::ButtonGold, "CONTINUE", {0.5f, 0.5f}, {0, 8}, press, 0.9f)
        .isDefault = true;
    MakePillButton(panel, "RESTART", ArtId::ButtonTeal, "RESTART", {0.5f, 0.5f}, {0, -112}, press, 0.9f);
    // The popup's object, not the surrounding layer that PauseUI itself sits on.
    pause.m_pauseObj = &popup.gameObject();
    pause.m_popupCurve = &popup;
    return pause;
}
