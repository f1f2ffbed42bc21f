#include "screens/banner/game_banner_screen.h"

#include "assets/art/art.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "screens/banner/game_banner_popup.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {
// Room for the picture inside the smallest screen, with the close button on its corner.
constexpr engine::FitBox kBannerArea{540, 720};
}  // namespace

GameBannerPopup& BuildGameBannerPopup(engine::GameObject& canvas) {
    engine::GameObject& layer = ui::MakeStretched(canvas, "GameBannerPopup");
    auto& popup = layer.AddComponent<GameBannerPopup>();
    popup.m_dimObj = &MakeModalLayer(layer, "Dim");
    popup.m_dimObj->SetActive(false);
    auto press = [&popup](const std::string& name) { popup.OnTouchButton(name); };

    // The picture is the landing button; it takes the picture's own size, shrunk into the banner's area
    // if need be, with the close button on its top right corner.
    PopupCurve& motion = MakePopup(layer, "GameBannerPanel", true);
    engine::UIButton& landing =
        ui::MakeButton(motion.gameObject(), "LANDING", {.position = {0, 40}, .onClick = press});
    ui::Rect(landing.gameObject()).sizeDelta = {float(kBannerArea.width), float(kBannerArea.height)};
    // Return closes it too: the banner comes unasked, and a player with one key must get past it.
    ui::MakeButton(landing.gameObject(), "CLOSE",
                   {.sprite = Art(ArtId::ButtonClose),
                    .anchor = {1, 1},
                    .position = {-8, -8},
                    .scale = 0.72f,
                    .onClick = press,
                    .isDefault = true,
                    .isBack = true});

    popup.m_popupCurve = &motion;
    popup.m_gameBannerImage = landing.gameObject().GetComponent<engine::UIImage>();
    popup.m_bannerArea = kBannerArea;
    return popup;
}
