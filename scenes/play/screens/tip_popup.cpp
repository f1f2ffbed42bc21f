#include "ui/tip_popup.h"

#include "manager/popup_curve.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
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
    MakeTitle(panel, "HOW TO PLAY", {0.5f, 1}, {0, -62}, 54);
    ui::MakeImage(panel, "Picture", Art(ArtId::TipPicture), {0.5f, 0.5f}, {0, 60});
    const char* const lines[] = {"Tap to jump to the carpet above.", "5 potions arm a double jump!",
                                 "Beware the wild red carpets."};
    for (int i = 0; i < 3; ++i)
        MakeLabel(panel, "Line", lines[i], 26, {0.5f, 0}, {0, 180.0f - 48 * i}, {520, 44});
    MakeRoundButton(panel, "CLOSE", ArtId::ButtonClose, {1, 1}, {-26, -26}, press, 0.72f).isBack = true;
    tip.m_popupCurve = &popup;
    return tip;
}
