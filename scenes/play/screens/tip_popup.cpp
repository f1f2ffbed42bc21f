/*
 * Builds the how-to-play popup under a canvas: a modal layer that carries the TipPopup component,
 * then a popup, a panel and the panel's contents, each parented to the one before. Presses of the
 * close button reach the component by name, and the component is returned to the caller.
 */
#include "ui/tip_popup.h"

#include "manager/popup_curve.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "scenes/art.h"
#include "scenes/play/screens/screen_builders.h"
#include "scenes/play/screens/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

TipPopup& BuildTipPopup(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "TipPopup");
    auto& tip = layer.AddComponent<TipPopup>();
    auto press = [&tip](const std::string& name) { tip.OnTouchButton(name); };

    PopupCurve& popup = MakePopup(layer, "TipPanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, 0});
    MakeTitle(panel, "Title",
              {.text = "HOW TO PLAY", .fontSize = 54, .anchor = {0.5f, 1}, .position = {0, -62}});
    ui::MakeImage(panel, "Picture", {.sprite = Art(ArtId::TipPicture), .position = {0, 60}});
    const char* const lines[] = {"Tap to jump to the carpet above.", "5 potions arm a double jump!",
                                 "Beware the wild red carpets."};
    // Measured up from the panel's bottom edge, the lines sit at 180, 132 and 84; the step of 48
    // leaves 4 between labels 44 high.
    for (int i = 0; i < 3; ++i)
        MakeLabel(panel, "Line",
                  {.text = lines[i],
                   .fontSize = 26,
                   .anchor = {0.5f, 0},
                   .position = {0, 180.0f - 48 * i},
                   .size = {520, 44}});
    MakeCloseButton(panel, press);
    tip.m_popupCurve = &popup;
    return tip;
}
