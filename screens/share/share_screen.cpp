/*
 * Builds the share screen in two parts on one dimmed layer: a popup with the picture, the message
 * and a notice, and a tray of buttons at the bottom edge. ShareUI gets pointers to the parts it
 * works with, and the buttons report to its `OnTouchButton` by name. The message and the notice
 * are made without text.
 */
#include "screens/share/share_screen.h"

#include "assets/art/art.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/share/share_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {
// The panel with the picture and the message fills the upper part of the screen; the buttons rise
// into the lower part on a panel of their own that rests 10 pixels below the bottom edge.
constexpr float kPictureScale = 0.8f;
// Sizes the tray alone; the buttons on it bring their own scale.
constexpr float kTrayScale = 0.8f;
}  // namespace

ShareUI& BuildShareScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "ShareUI", 0.75f);
    auto& share = layer.AddComponent<ShareUI>();
    // The curve comes from the shared screen kit, not from numbers set here.
    share.m_curve = ShareSlideCurve();
    auto press = [&share](const std::string& name) { share.OnTouchButton(name); };

    // Holds the panel only. The tray hangs on the layer beside it, so the two can move apart from
    // each other.
    PopupCurve& popup = MakePopup(layer, "SharePopup", false);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, 178});
    MakeTitle(panel, "Title",
              {.text = Text("share_title"),
               .fontSize = 40,
               .anchor = {0.5f, 1},
               .position = {0, -64},
               .width = kPanelTitleWidth});
    share.m_screenShotImage = &ui::MakeImage(
        panel, "Picture", {.sprite = Art(ArtId::ShareCard), .position = {0, 86}, .scale = kPictureScale});
    share.m_messageText = &MakeLabel(
        panel, "Message",
        {.fontSize = 26, .position = {0, -132}, .size = {480, 110}, .wrap = true, .minFontSize = 16});
    // What a share did on this desktop: the message copied, where the picture was kept.
    share.m_noticeText = &MakeLabel(panel, "Notice",
                                    {.fontSize = 20,
                                     .position = {0, -258},
                                     .size = {480, 110},
                                     .color = kCaption,
                                     .wrap = true,
                                     .minFontSize = 12});
    MakeCloseButton(panel, press);
    share.m_popupCurve = &popup;

    // Anchor and pivot are both at the bottom middle, so the position is that of the tray's lower
    // edge: 10 below the screen's edge. At 420 * 0.8 = 336 high, its top stands 326 above that
    // edge.
    engine::GameObject& tray = ui::MakeNode(layer, "ShareButtons",
                                            {.anchor = {0.5f, 0},
                                             .position = {0, -10},
                                             .size = {560 * kTrayScale, 420 * kTrayScale},
                                             .pivot = {0.5f, 0}});
    ui::AddImage(tray, Art(ArtId::PanelSmall));
    // The captions are the services' own names, given as they are and not looked up through
    // `Text`. The three buttons stand 95 apart, at 100, 5 and -90.
    MakePillButton(tray, "FACEBOOK", "Facebook",
                   {.sprite = Art(ArtId::ButtonTeal), .position = {0, 100}, .scale = 0.8f, .onClick = press});
    MakePillButton(tray, "TWITTER", "Twitter",
                   {.sprite = Art(ArtId::ButtonGold), .position = {0, 5}, .scale = 0.8f, .onClick = press});
    MakePillButton(
        tray, "QUENZO", "QUENZO",
        {.sprite = Art(ArtId::ButtonMagenta), .position = {0, -90}, .scale = 0.8f, .onClick = press});
    // Handed over apart from the popup, so that ShareUI can move the tray by itself.
    share.m_shareBtnsTr = &ui::Rect(tray);
    return share;
}
