/*
 * Builds the tip popup's objects under the canvas and wires them: the modal layer carries the
 * TipPopup component, the popup beneath it holds the panel, and a press of the close button goes
 * back to that component.
 */
#include "screens/tip/tip_screen.h"

#include "assets/art/art.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "screens/tip/tip_popup.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

TipPopup& BuildTipPopup(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "TipPopup");
    auto& tip = layer.AddComponent<TipPopup>();
    // Holds the component by reference, so the component has to outlive the button's callback.
    auto press = [&tip](const std::string& name) { tip.OnTouchButton(name); };

    PopupCurve& popup = MakePopup(layer, "TipPanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, 0});
    MakeTitle(panel, "Title",
              {.text = Text("tip_title"),
               .fontSize = 54,
               .anchor = {0.5f, 1},
               .position = {0, -62},
               .width = kPanelTitleWidth});
    ui::MakeImage(panel, "Picture", {.sprite = Art(ArtId::TipPicture), .position = {0, 60}});
    const char* const lines[] = {"tip_jump", "tip_potions", "tip_mad_carpets"};
    // Offsets from the panel's bottom edge are 180, 132 and 84: steps of 48 leave a gap of 4
    // between boxes 44 high.
    for (int i = 0; i < 3; ++i)
        MakeLabel(panel, "Line",
                  {.text = Text(lines[i]),
                   .fontSize = 26,
                   .anchor = {0.5f, 0},
                   .position = {0, 180.0f - 48 * i},
                   .size = {500, 44},
                   .minFontSize = 18});
    MakeCloseButton(panel, press);
    // ShowTipPopup and CLOSE both go through this pointer, so it is set before the popup is
    // returned.
    tip.m_popupCurve = &popup;
    return tip;
}
