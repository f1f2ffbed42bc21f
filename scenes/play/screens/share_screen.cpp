#include "manager/popup_curve.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/art.h"
#include "scenes/play/screens/screen_builders.h"
#include "scenes/play/screens/screen_kit.h"
#include "ui/share_ui.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {
// The panel with the picture and the message fills the upper part of the screen; the buttons rise
// into the lower part on a panel of their own that rests 10 pixels below the bottom edge.
constexpr float kPictureScale = 0.85f;
constexpr float kTrayScale = 0.8f;
}  // namespace

ShareUI& BuildShareScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "ShareUI", 0.75f);
    auto& share = layer.AddComponent<ShareUI>();
    share.m_curve = ShareSlideCurve();
    auto press = [&share](const std::string& name) { share.OnTouchButton(name); };

    PopupCurve& popup = MakePopup(layer, "SharePopup", false);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, 178});
    MakeTitle(panel, "SHARE YOUR SCORE", {0.5f, 1}, {0, -64}, 40);
    // Nothing may be drawn over the picture: what the screen shows of it is what gets kept.
    share.m_screenShotImage =
        &ui::MakeImage(panel, "Picture", Art(ArtId::ShareCard), {0.5f, 0.5f}, {0, 72}, kPictureScale);
    share.m_messageText = &MakeLabel(panel, "Message", "", 26, {0.5f, 0.5f}, {0, -214}, {480, 150});
    MakeRoundButton(panel, "CLOSE", ArtId::ButtonClose, {1, 1}, {-26, -26}, press, 0.72f).isBack = true;
    share.m_popupCurve = &popup;

    engine::GameObject& tray = ui::MakeNode(layer, "ShareButtons", {0.5f, 0}, {0, -10},
                                            {560 * kTrayScale, 420 * kTrayScale}, {0.5f, 0});
    ui::AddImage(tray, Art(ArtId::PanelSmall));
    MakePillButton(tray, "FACEBOOK", ArtId::ButtonTeal, "Facebook", {0.5f, 0.5f}, {0, 100}, press, 0.8f);
    MakePillButton(tray, "TWITTER", ArtId::ButtonGold, "Twitter", {0.5f, 0.5f}, {0, 5}, press, 0.8f);
    MakePillButton(tray, "QUENZO", ArtId::ButtonMagenta, "QUENZO", {0.5f, 0.5f}, {0, -90}, press, 0.8f);
    share.m_shareBtnsTr = &ui::Rect(tray);
    return share;
}
