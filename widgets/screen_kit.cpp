/*
 * Builds the pieces of a screen as scene nodes under a parent the caller passes in, and hands each
 * back by reference so that the next can be nested in it: a modal layer, a popup, a panel, its
 * title and buttons. Titles, labels and, through MakeLabel, pill captions are passed to
 * ScreenTextLabel::Follow once their text is in place. The curves at the end are plain motion
 * data; MakePopup gives two of them to its PopupCurve.
 */
#include "widgets/screen_kit.h"

#include <cmath>

#include "assets/art/art.h"
#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_text_label.h"

namespace ui = engine::ui;

namespace screen_kit {

namespace {
// The reference screen: popups are laid out on it and stay centred on taller screens.
constexpr engine::Vector2 kReferenceSize{640, 1136};
// A pill's face is its upper 100 pixels; the bottom 10 are its lip. Its round ends take 30 pixels each.
constexpr float kPillFaceLift = 5;
constexpr float kPillEnds = 60;
}  // namespace

float LineHeight(int fontSize) {
    // Rounds up so that a line never gets less than its full height: size 43 gives 64.5, hence 65.
    return std::ceil(float(fontSize) * kLineSpacing);
}

std::string Text(std::string_view key) {
    return GameManager::Instance().GetScreenText(key);
}

engine::GameObject& MakeModalLayer(engine::GameObject& parent, const std::string& name, float dim) {
    engine::GameObject& layer = ui::MakeStretched(parent, name);
    ui::AddImage(layer, nullptr, engine::WithAlpha(kBackdrop, dim));
    return layer;
}

PopupCurve& MakePopup(engine::GameObject& parent, const std::string& name, bool hidesParent) {
    engine::GameObject& node = ui::MakeNode(parent, name, {.size = kReferenceSize});
    auto& popup = node.AddComponent<PopupCurve>();
    // The order matters: PopupCurve takes index 0 for opening and 1 for closing.
    popup.m_animCurve = {PopupOpenCurve(), PopupCloseCurve()};
    popup.m_isParentFalse = hidesParent;
    popup.m_isAwakeActive = false;
    return popup;
}

engine::GameObject& MakePanel(engine::GameObject& parent, ArtId panel, engine::Vector2 position,
                              float scale) {
    return ui::MakeImage(parent, "Panel", {.sprite = Art(panel), .position = position, .scale = scale})
        .gameObject();
}

engine::UIText& MakeTitle(engine::GameObject& parent, const std::string& name, const TitleDef& def) {
    // The smallest size is worked out in whole numbers, multiplying first: 64 gives 128 / 3 = 42.
    engine::UIText& title = ui::MakeText(parent, name,
                                         {.text = def.text,
                                          .fontSize = def.fontSize,
                                          .anchor = def.anchor,
                                          .position = def.position,
                                          .size = {def.width, LineHeight(def.fontSize)},
                                          .color = kTitleGold,
                                          .minFontSize = def.fontSize * 2 / 3});
    title.shadowColor = kInkShadow;
    title.shadowOffset = {0, -5};
    // Follow finds the key from the text itself, so it has to come after the title has been given
    // its text.
    ScreenTextLabel::Follow(title);
    return title;
}

engine::UIText& MakeLabel(engine::GameObject& parent, const std::string& name, const ui::TextDef& def) {
    engine::UIText& label = ui::MakeText(parent, name, def);
    label.shadowColor = kInkShadow;
    label.shadowOffset = {0, -3};
    ScreenTextLabel::Follow(label);
    return label;
}

engine::UIButton& MakePillButton(engine::GameObject& parent, const std::string& name,
                                 const std::string& caption, ui::ButtonDef def) {
    // Read before def is moved into MakeButton.
    const float scale = def.scale;
    engine::UIButton& button = ui::MakeButton(parent, name, std::move(def));
    // The width left between the round ends: a button 400 wide at scale 1 leaves 340 for its
    // caption.
    const engine::Vector2 face =
        ui::Rect(button.gameObject()).sizeDelta - engine::Vector2{kPillEnds, 0} * scale;
    // Sizes are cut to whole numbers: at scale 0.72 the caption starts at 28 and may shrink to 18.
    // The lift centres it on the face, above the lip.
    engine::UIText& label = MakeLabel(button.gameObject(), "Caption",
                                      {.text = caption,
                                       .fontSize = int(40 * scale),
                                       .position = {0, kPillFaceLift * scale},
                                       .size = face,
                                       .minFontSize = int(26 * scale)});
    // Replaces the fixed offset set by MakeLabel, so that the shadow shrinks with the button.
    label.shadowOffset = {0, -3 * scale};
    return button;
}

engine::UIButton& MakeCloseButton(engine::GameObject& panel, OnClick onClick) {
    return ui::MakeButton(panel, "CLOSE",
                          {.sprite = Art(ArtId::ButtonClose),
                           .anchor = {1, 1},
                           .position = {-26, -26},
                           .scale = 0.72f,
                           .onClick = std::move(onClick),
                           .isBack = true});
}

engine::AnimationCurve PopupOpenCurve() {
    // Over PopupCurve's 0.3 s the panel reaches 105% of its travel at about 0.22 s, then eases
    // back to its place.
    return {{0, 0, 0, 3.4f}, {0.72f, 1.05f, 0, 0}, {1, 1, 0, 0}};
}

engine::AnimationCurve PopupCloseCurve() {
    // The negative key moves the panel 5% of its travel the opposite way in the first 0.07 s or
    // so, before the drop gathers speed.
    return {{0, 0, 0, -0.6f}, {0.22f, -0.05f, 0, 0}, {1, 1, 2.6f, 0}};
}

engine::AnimationCurve HomeSlideCurve() {
    // These values are speeds, not fractions of a travel, so they do not run from 0 to 1.
    return {{0, 0.015f, 0, 0.05f}, {1, 0.16f, 0.3f, 0}};
}

engine::AnimationCurve ShareSlideCurve() {
    return {{0, 0, 0, 2.6f}, {1, 1, 0, 0}};
}

}  // namespace screen_kit
