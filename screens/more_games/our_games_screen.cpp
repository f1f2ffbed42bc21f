#include "screens/more_games/our_games_screen.h"

#include "assets/art/art.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/more_games/our_game_item_template.h"
#include "screens/more_games/our_games_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"
#include "widgets/scroll_view.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {
constexpr engine::Vector2 kPanelSize{600, 900};
constexpr float kPanelLift = 60;  // room below for the bottom banner
constexpr int kVisibleItems = 3;
// The bottom banner's room along the screen's bottom edge.
constexpr engine::FitBox kBannerArea{600, 200};

// The bottom banner: clear until its picture arrives, then the picture's own size (shrunk into its
// area if need be), standing on the screen's bottom edge.
engine::UIImage& MakeBottomBanner(engine::GameObject& layer, const OnClick& press) {
    engine::GameObject& banner = ui::MakeNode(
        layer, "BANNER", {.anchor = {0.5f, 0}, .position = {0, 14}, .size = {600, 100}, .pivot = {0.5f, 0}});
    engine::UIImage& image = ui::AddImage(banner, nullptr, engine::Color::Clear());
    auto& button = banner.AddComponent<engine::UIButton>();
    button.buttonName = "BANNER";
    button.onClick = press;
    return image;
}

// What the screen shows while it has no list, on a panel of its own as every screen of the game is:
// its title, why there is no list, and a way out. The loading spinner turns in the room left between
// the title and the line, at the middle of the screen and 60 pixels up.
void MakeNoList(engine::GameObject& layer, OurGamesUI& ourGames, const OnClick& press) {
    engine::GameObject& node =
        ui::MakeImage(layer, "NoList", {.sprite = Art(ArtId::PanelSmall), .position = {0, 40}}).gameObject();
    ui::Rect(node).sizeDelta = {560, 540};
    MakeTitle(node, "Title",
              {.text = Text("more_games"),
               .fontSize = 56,
               .anchor = {0.5f, 1},
               .position = {0, -62},
               .width = kPanelTitleWidth});
    ourGames.m_noListText = &MakeLabel(
        node, "Message",
        {.fontSize = 30, .position = {0, -90}, .size = {460, 96}, .wrap = true, .minFontSize = 20});
    MakePillButton(node, "CLOSE", Text("close"),
                   {.sprite = Art(ArtId::ButtonTeal),
                    .position = {0, -195},
                    .scale = 0.8f,
                    .onClick = press,
                    .isBack = true});
    ourGames.m_noListObj = &node;
}

ScrollView& MakeList(engine::GameObject& panel) {
    const float height = float(kVisibleItems * ScrollView::ITEM_HEIGHT);
    engine::GameObject& viewport =
        ui::MakeNode(panel, "List",
                     {.anchor = {0.5f, 1}, .position = {0, -170}, .size = {520, height}, .pivot = {0.5f, 1}});
    viewport.AddComponent<engine::RectMask2D>();
    auto& list = viewport.AddComponent<ScrollView>();
    engine::GameObject& content =
        ui::MakeNode(viewport, "Content", {.anchor = {0.5f, 1}, .size = {520, 0}, .pivot = {0.5f, 1}});
    list.m_contentTr = &ui::Rect(content);
    return list;
}

}  // namespace

OurGamesUI& BuildOurGamesScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "OurGamesUI");
    auto& ourGames = layer.AddComponent<OurGamesUI>();
    auto press = [&ourGames](const std::string& name) { ourGames.OnTouchButton(name); };

    ourGames.m_bannerImage = &MakeBottomBanner(layer, press);
    ourGames.m_bannerArea = kBannerArea;
    MakeNoList(layer, ourGames, press);

    // The list panel hides the whole screen when it has closed, which saves the seen-feed counts.
    PopupCurve& popup = MakePopup(layer, "OurGamesPanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, kPanelLift});
    ui::Rect(panel).sizeDelta = kPanelSize;
    MakeTitle(panel, "Title",
              {.text = Text("more_games"),
               .fontSize = 56,
               .anchor = {0.5f, 1},
               .position = {0, -66},
               .width = kPanelTitleWidth});
    ourGames.m_descText = &MakeLabel(panel, "Description",
                                     {.fontSize = 28,
                                      .anchor = {0.5f, 1},
                                      .position = {0, -128},
                                      .size = {500, LineHeight(28)},
                                      .color = kCaption,
                                      .minFontSize = 18});
    ourGames.m_gameScrollView = &MakeList(panel);
    MakePillButton(panel, "PRIVACY", Text("privacy"),
                   {.sprite = Art(ArtId::ButtonMagenta),
                    .anchor = {0.5f, 0},
                    .position = {0, 72},
                    .scale = 0.6f,
                    .onClick = press});
    MakeCloseButton(panel, press);

    ourGames.m_itemPf = MakeOurGameItem;
    ourGames.m_ourGamesObj = &popup.gameObject();
    ourGames.m_popupCurve = &popup;
    return ourGames;
}
