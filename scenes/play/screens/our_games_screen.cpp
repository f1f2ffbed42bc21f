/*
 * Assembles the more-games screen on one modal layer with three separate parts: a bottom banner, a
 * message box for when there is no list, and a popup panel with the scrolling list. The buttons
 * made here send their names to OurGamesUI, which is therefore created before them. That component
 * is then given pointers to the parts it drives, plus the function that makes a card.
 */
#include "manager/popup_curve.h"
#include "online/our_games_ui.h"
#include "online/scroll_view.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/art.h"
#include "scenes/play/screens/our_game_item_template.h"
#include "scenes/play/screens/screen_builders.h"
#include "scenes/play/screens/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {
constexpr engine::Vector2 kPanelSize{600, 900};
// On the 1136-high reference screen the panel's lower edge is 568 + 60 - 450 = 178 above the
// bottom, while the empty banner reaches 14 + 100 = 114.
constexpr float kPanelLift = 60;  // room below for the bottom banner
constexpr int kVisibleItems = 3;

// The bottom banner: clear until its picture arrives, then the picture's own size, standing on the
// screen's bottom edge.
engine::UIImage& MakeBottomBanner(engine::GameObject& layer, const OnClick& press) {
    // Anchor and pivot are both at the bottom centre, so a picture of another height grows upwards
    // from the same 14-unit margin.
    engine::GameObject& banner = ui::MakeNode(layer, "BANNER", {0.5f, 0}, {0, 14}, {600, 100}, {0.5f, 0});
    engine::UIImage& image = ui::AddImage(banner, nullptr, engine::Color::Clear());
    auto& button = banner.AddComponent<engine::UIButton>();
    button.buttonName = "BANNER";
    button.onClick = press;
    return image;
}

// What the screen shows while it has no list: why, and a way out.
void MakeNoList(engine::GameObject& layer, OurGamesUI& ourGames, const OnClick& press) {
    engine::GameObject& node = ui::MakeNode(layer, "NoList", {0.5f, 0.5f}, {0, kPanelLift}, {560, 360});
    ourGames.m_noListText =
        &MakeLabel(node, "Message", OurGamesUI::LOADING_TEXT, 32, {0.5f, 0.5f}, {0, 140}, {560, 120});
    MakePillButton(node, "CLOSE", ArtId::ButtonTeal, "CLOSE", {0.5f, 0.5f}, {0, -80}, press, 0.8f).isBack =
        true;
    ourGames.m_noListObj = &node;
}

ScrollView& MakeList(engine::GameObject& panel) {
    const float height = float(kVisibleItems * ScrollView::ITEM_HEIGHT);
    engine::GameObject& viewport =
        ui::MakeNode(panel, "List", {0.5f, 1}, {0, -170}, {520, height}, {0.5f, 1});
    // Cuts off cards that are scrolled outside the three-card window.
    viewport.AddComponent<engine::RectMask2D>();
    auto& list = viewport.AddComponent<ScrollView>();
    // Starts with no height and hangs from its top edge, so added height extends downwards and the
    // first card stays at the top.
    engine::GameObject& content = ui::MakeNode(viewport, "Content", {0.5f, 1}, {0, 0}, {520, 0}, {0.5f, 1});
    list.m_contentTr = &ui::Rect(content);
    return list;
}

}  // namespace

OurGamesUI& BuildOurGamesScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "OurGamesUI");
    auto& ourGames = layer.AddComponent<OurGamesUI>();
    auto press = [&ourGames](const std::string& name) { ourGames.OnTouchButton(name); };

    ourGames.m_bannerImage = &MakeBottomBanner(layer, press);
    // This box and the banner are siblings of the popup, not its children, so they can show while
    // the popup is hidden.
    MakeNoList(layer, ourGames, press);

    // The list panel hides the whole screen when it has closed, which saves the seen-feed counts.
    PopupCurve& popup = MakePopup(layer, "OurGamesPanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, kPanelLift});
    ui::Rect(panel).sizeDelta = kPanelSize;
    MakeTitle(panel, "MORE GAMES", {0.5f, 1}, {0, -66}, 56);
    ourGames.m_descText = &MakeLabel(panel, "Description", "", 28, {0.5f, 1}, {0, -128}, {520, 44}, kCaption);
    ourGames.m_gameScrollView = &MakeList(panel);
    MakePillButton(panel, "PRIVACY", ArtId::ButtonMagenta, "PRIVACY", {0.5f, 0}, {0, 72}, press, 0.6f);
    MakeRoundButton(panel, "CLOSE", ArtId::ButtonClose, {1, 1}, {-26, -26}, press, 0.72f).isBack = true;

    // Stores the function itself, so no card exists until it is called with a scene.
    ourGames.m_itemPf = MakeOurGameItem;
    ourGames.m_ourGamesObj = &popup.gameObject();
    ourGames.m_popupCurve = &popup;
    return ourGames;
}
