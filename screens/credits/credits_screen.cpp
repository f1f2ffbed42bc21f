/*
 * Builds the credits screen as a modal layer carrying CreditsUI, with a popup panel around a
 * clipped scrolling list. The first card describes the game, and one more follows for each entry
 * of ThirdPartyCredits(). MakeList prepares the viewport and its content, and MakeCard then
 * parents cards to that content, so the list has to exist before any card. CreditsUI gets the
 * popup and the list, and the close button reports to it by name.
 */
#include "screens/credits/credits_screen.h"

#include "assets/art/art.h"
#include "assets/third_party_credits.h"
#include "base/config.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/credits/credits_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_text_label.h"
#include "widgets/scroll_view.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {
// As large as the settings panel it opens over, so that it covers it whole.
constexpr engine::Vector2 kPanelSize{580, 940};
// A little more than three cards: the one cut off at the bottom says the list goes on.
constexpr float kListHeight = 720;
constexpr float kWidth = 520;
constexpr float kTextWidth = kWidth - 40;
// Twelve less than ITEM_HEIGHT, so cards placed that far apart keep a gap of 12.
constexpr float kCardHeight = ScrollView::ITEM_HEIGHT - 12;
// The cards of the list, as the more-games screen lays its own.
constexpr engine::Color kCard = engine::Color::FromBytes(0x2A, 0x16, 0x5A, 0xE6);

// Needs list.m_contentTr, which MakeList sets. The anchor and the pivot are both at the top
// middle, so a vertical offset runs from the content's top edge to the card's top edge.
engine::GameObject& MakeCard(ScrollView& list, const std::string& name) {
    engine::GameObject& card =
        ui::MakeNode(list.m_contentTr->gameObject(), name,
                     {.anchor = {0.5f, 1}, .size = {kWidth, kCardHeight}, .pivot = {0.5f, 1}});
    ui::AddImage(card, nullptr, kCard);
    list.AddItem(card);
    return card;
}

/// A line of a card, `y` pixels above its middle, wrapped to `height` and drawn smaller where longer.
engine::UIText& MakeLine(engine::GameObject& card, const std::string& name, const std::string& text,
                         int fontSize, float y, float height, engine::Color color = engine::Color::White()) {
    return MakeLabel(card, name,
                     {.text = text,
                      .fontSize = fontSize,
                      .position = {0, y},
                      .size = {kTextWidth, height},
                      .color = color,
                      .align = engine::TextAlign::Left,
                      .wrap = true,
                      .minFontSize = fontSize * 2 / 3});
}

// The game, its version, and that one key plays it.
void MakeGameCard(ScrollView& list) {
    engine::GameObject& card = MakeCard(list, "Game");
    MakeTitle(card, "Name",
              {.text = Config::GAME_NAME, .fontSize = 48, .position = {0, 62}, .width = kTextWidth});
    // The line is made empty because ScreenTextLabel::Show takes the text key and the value that
    // belong in it.
    ScreenTextLabel::Show(MakeLine(card, "Version", "", 24, 22, 32, kCaption), "version",
                          Config::GAME_VERSION);
    MakeLine(card, "OneKey", Text("credits_one_key"), 22, -28, 66);
    MakeLine(card, "MadeWith", Text("credits_made_with"), 22, -76, 30, kTitleGold);
}

void MakeCreditCard(ScrollView& list, const ThirdPartyCredit& credit) {
    engine::GameObject& card = MakeCard(list, std::string(credit.name));
    const std::string version = credit.version.empty() ? "" : "  " + std::string(credit.version);
    // A long name may shrink from 32 down to 21, as MakeLine's lower limit is 32 * 2 / 3 in whole
    // numbers.
    MakeLine(card, "Name", std::string(credit.name) + version, 32, 56, 46, kTitleGold);
    ScreenTextLabel::Show(MakeLine(card, "Licence", "", 22, 4, 60, kCaption), "credits_licence",
                          PrimaryLicenceNames(credit));
    const std::string_view holder = FirstHolder(credit);
    // The conversion to std::string is needed, since a literal and a string_view cannot be joined
    // with +.
    if (!holder.empty()) MakeLine(card, "Copyright", "© " + std::string(holder), 20, -58, 58);
}

ScrollView& MakeList(engine::GameObject& panel) {
    engine::GameObject& viewport = ui::MakeNode(
        panel, "List",
        {.anchor = {0.5f, 1}, .position = {0, -150}, .size = {kWidth, kListHeight}, .pivot = {0.5f, 1}});
    // Clips the cards to the viewport, so those scrolled past its edges do not show over the rest
    // of the panel.
    viewport.AddComponent<engine::RectMask2D>();
    auto& list = viewport.AddComponent<ScrollView>();
    // Height starts at 0 because no card has been added yet; the top pivot keeps the upper edge in
    // place if the height changes.
    engine::GameObject& content =
        ui::MakeNode(viewport, "Content", {.anchor = {0.5f, 1}, .size = {kWidth, 0}, .pivot = {0.5f, 1}});
    list.m_contentTr = &ui::Rect(content);
    return list;
}

}  // namespace

CreditsUI& BuildCreditsScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "CreditsUI");
    auto& credits = layer.AddComponent<CreditsUI>();
    auto press = [&credits](const std::string& name) { credits.OnTouchButton(name); };

    PopupCurve& popup = MakePopup(layer, "CreditsPanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, 0});
    // Set after MakePanel, replacing whatever size the panel was made with.
    ui::Rect(panel).sizeDelta = kPanelSize;
    MakeTitle(panel, "Title",
              {.text = Text("credits"),
               .fontSize = 56,
               .anchor = {0.5f, 1},
               .position = {0, -66},
               .width = kPanelTitleWidth});
    ScrollView& list = MakeList(panel);
    MakeGameCard(list);
    for (const ThirdPartyCredit& credit : ThirdPartyCredits()) MakeCreditCard(list, credit);
    MakeCloseButton(panel, press);

    credits.m_popupCurve = &popup;
    credits.m_scrollView = &list;
    return credits;
}
