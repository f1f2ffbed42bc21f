/*
 * Builds one list card in code: a root object with the background, the button and the item's
 * components, then the picture and two labels as its children. The pointers stored in OurGameItem
 * are what later lets SetItem and SetImage fill the card without searching for its parts. Until
 * then it shows the stock icon, and a tap goes through the button to OurGameItemBtn.
 */
#include "screens/more_games/our_game_item_template.h"

#include "assets/art/art.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/wrap_text.h"
#include "screens/more_games/our_game_item.h"
#include "screens/more_games/our_game_item_btn.h"
#include "widgets/screen_kit.h"
#include "widgets/scroll_view.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {
constexpr float kWidth = 520;
constexpr float kGap = 12;  // between cards
// The gap is taken out of the card's height, so cards placed one ITEM_HEIGHT apart keep kGap
// between them.
constexpr float kCardHeight = ScrollView::ITEM_HEIGHT - kGap;
constexpr float kPictureSide = 160;
constexpr engine::Color kCard = engine::Color::FromBytes(0x2A, 0x16, 0x5A, 0xE6);
}  // namespace

engine::GameObject& MakeOurGameItem(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("OurGameItem");
    root.AddComponent<engine::RectTransform>().Place({0.5f, 1}, {0, 0}, {kWidth, kCardHeight}, {0.5f, 1});
    ui::AddImage(root, nullptr, kCard);
    auto& item = root.AddComponent<OurGameItem>();
    auto& button = root.AddComponent<engine::UIButton>();
    button.buttonName = "ITEM";
    auto& itemBtn = root.AddComponent<OurGameItemBtn>();
    // The handler holds a reference, so the component must live as long as the button; both sit on
    // the same root.
    button.onClick = [&itemBtn](const std::string&) { itemBtn.OnTouchButton(); };
    item.m_btn = &itemBtn;

    engine::GameObject& picture = ui::MakeNode(root, "GameImage",
                                               {.anchor = {0, 0.5f},
                                                .position = {kGap + kPictureSide / 2 + 6, 0},
                                                .size = {kPictureSide, kPictureSide}});
    item.m_gameImage = &ui::AddImage(picture, Art(ArtId::ButtonMoreGames));
    item.m_gameImage->preserveAspect = true;
    item.m_gameImage->raycastTarget = false;
    // Keep this equal to the node's size above: the screen hands this box to the picture fetch.
    item.m_pictureArea = {int(kPictureSide), int(kPictureSide)};

    // With a 160 picture and a gap of 12, the text starts at 196 and is 520 - 196 - 12 = 312 wide,
    // which puts the labels' centre at 352.
    const float textX = kPictureSide + 3 * kGap;
    const float textWidth = kWidth - textX - kGap;
    item.m_nameText = &MakeLabel(root, "Name",
                                 {.fontSize = 32,
                                  .anchor = {0, 0.5f},
                                  .position = {textX + textWidth / 2, 34},
                                  .size = {textWidth, 48},
                                  .align = engine::TextAlign::Left});
    item.m_descText = &MakeLabel(root, "Description",
                                 {.fontSize = 22,
                                  .anchor = {0, 0.5f},
                                  .position = {textX + textWidth / 2, -22},
                                  .size = {textWidth, 70},
                                  .color = kCaption,
                                  .align = engine::TextAlign::Left,
                                  .bold = false});
    engine::UIText* description = item.m_descText;
    // Font size and weight are read from the label at each call, so later changes to them are
    // followed, while the width is fixed here.
    item.m_fitDescription = [description, textWidth](const std::string& text) {
        return engine::WrapText(engine::Engine::Current().fonts(), text, description->fontSize,
                                description->bold, textWidth);
    };
    item.m_nameText->raycastTarget = false;
    item.m_descText->raycastTarget = false;
    return root;
}
