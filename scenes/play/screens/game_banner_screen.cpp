/*
 * Assembles a popup from a dimming layer and a panel with a picture button, and gives the popup
 * component pointers to the parts it drives. Both buttons report by name to that component's
 * OnTouchButton, so it has to exist before they are made.
 */
#include "manager/popup_curve.h"
#include "online/game_banner_popup.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "scenes/art.h"
#include "scenes/play/screens/screen_builders.h"
#include "scenes/play/screens/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

GameBannerPopup& BuildGameBannerPopup(engine::GameObject& canvas) {
    engine::GameObject& layer = ui::MakeStretched(canvas, "GameBannerPopup");
    auto& popup = layer.AddComponent<GameBannerPopup>();
    popup.m_dimObj = &MakeModalLayer(layer, "Dim");
    // The dim is a sibling of the panel, not its child, so hiding the panel alone would leave it
    // showing; it has its own switch and starts off.
    popup.m_dimObj->SetActive(false);
    auto press = [&popup](const std::string& name) { popup.OnTouchButton(name); };

    // The picture is the landing button; it takes the picture's own size, with the close button on its
    // top right corner.
    PopupCurve& motion = MakePopup(layer, "GameBannerPanel", true);
    engine::UIButton& landing =
        ui::MakeButton(motion.gameObject(), "LANDING", nullptr, {0.5f, 0.5f}, {0, 40}, press);
    ui::Rect(landing.gameObject()).sizeDelta = {540, 720};
    MakeRoundButton(landing.gameObject(), "CLOSE", ArtId::ButtonClose, {1, 1}, {-8, -8}, press, 0.72f)
        .isBack = true;

    popup.m_popupCurve = &motion;
    popup.m_gameBannerImage = landing.gameObject().GetComponent<engine::UIImage>();
    return popup;
}
