#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "assets/art/art_catalogue.h"
#include "platform/core/animation_curve.h"
#include "platform/core/math.h"
#include "platform/ui/ui_builder.h"

namespace engine {
class GameObject;
class UIButton;
class UIText;
}  // namespace engine
class PopupCurve;

// The look shared by the play scene's screens: dimmed backdrops, framed popups, titles and buttons.
namespace screen_kit {

using OnClick = std::function<void(const std::string&)>;

inline constexpr engine::Color kTitleGold = engine::Color::FromBytes(0xFF, 0xD6, 0x5C);
inline constexpr engine::Color kCaption = engine::Color::FromBytes(0xCF, 0xBE, 0xFF);
inline constexpr engine::Color kInkShadow = engine::Color::FromBytes(0x1E, 0x0E, 0x3C, 0xD0);
/// The night colour that dims whatever lies behind a screen.
inline constexpr engine::Color kBackdrop{0.03f, 0.01f, 0.10f, 1};

/// A label's text in the player's language, by its key in the screen texts.
std::string Text(std::string_view key);
/// The height a line of text takes at `fontSize`, in every language: the CJK faces have the tallest
/// lines (1.45 of their size).
inline constexpr float kLineSpacing = 1.5f;
float LineHeight(int fontSize);

/// A full-screen layer whose dark backdrop catches every touch meant for what lies beneath.
engine::GameObject& MakeModalLayer(engine::GameObject& parent, const std::string& name, float dim = 0.6f);
/// A screen-sized node centred on its parent, holding a popup's contents, with the popup motion.
/// It starts hidden; `hidesParent` makes its closing hide the layer it sits on.
PopupCurve& MakePopup(engine::GameObject& parent, const std::string& name, bool hidesParent);
/// A panel picture at its native size, `scale`d.
engine::GameObject& MakePanel(engine::GameObject& parent, ArtId panel, engine::Vector2 position,
                              float scale = 1);

/// A large golden heading with a shadow, on one line of `width` pixels: a longer one is drawn smaller,
/// down to two thirds of its size. Titles and labels whose text is a screen text follow a change of
/// language (ScreenTextLabel).
struct TitleDef {
    std::string text{};
    int fontSize = 64;
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position{};
    float width = 600;
};
/// A popup panel's title keeps clear of the close button in the panel's corner.
inline constexpr float kPanelTitleWidth = 400;
engine::UIText& MakeTitle(engine::GameObject& parent, const std::string& name, const TitleDef& def);
/// A label with a soft shadow.
engine::UIText& MakeLabel(engine::GameObject& parent, const std::string& name,
                          const engine::ui::TextDef& def);
/// A wide pill button (the def's sprite) with its caption written on its face, smaller where it is long.
engine::UIButton& MakePillButton(engine::GameObject& parent, const std::string& name,
                                 const std::string& caption, engine::ui::ButtonDef def);
/// The round close button, named "CLOSE", in a popup panel's top right corner; the back key presses it.
engine::UIButton& MakeCloseButton(engine::GameObject& panel, OnClick onClick);

/// Our motion curves. A popup overshoots a little as it arrives and lifts a little before it drops.
engine::AnimationCurve PopupOpenCurve();
engine::AnimationCurve PopupCloseCurve();
/// A home element's speed profile: it gathers pace as it flies off the top.
engine::AnimationCurve HomeSlideCurve();
/// The share buttons come in fast and settle softly.
engine::AnimationCurve ShareSlideCurve();

}  // namespace screen_kit
