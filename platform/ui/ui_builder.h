#pragma once
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/render/font_library.h"
#include "platform/render/texture.h"

namespace engine {

class GameObject;
class Scene;
class Canvas;
class RectTransform;
class UIImage;
class UIText;
class UIButton;

/// Shorthands for building interface trees in code, the way an editor would lay them out. Each part is
/// described by a definition with defaults, named field by field where it is built:
/// `MakeText(panel, "Best", {.text = "BEST 0", .fontSize = 30, .anchor = {0.5f, 1}, .size = {480, 44}})`.
namespace ui {

/// A child laid out at `anchor` of its parent (0..1 of its size), its `pivot` `position` pixels from there.
struct NodeDef {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
};

/// A picture at its sprite's pixel size times `scale` (100 × 100 without a sprite), placed like a node.
struct ImageDef {
    const Sprite* sprite = nullptr;
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{};
    float scale = 1;
};

/// A text label in a node of `size` pixels.
struct TextDef {
    std::string text{};
    int fontSize = 36;
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 50};
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool bold = true;
};

/// A picture, sized and placed as an image, that presses as the named button and calls `onClick(name)`;
/// a default button answers the confirm keys, a back button the back key (UIButton).
struct ButtonDef {
    const Sprite* sprite = nullptr;
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{};
    float scale = 1;
    std::function<void(const std::string&)> onClick{};
    bool isDefault = false;
    bool isBack = false;
};

/// A root object with a canvas at `sortingOrder` covering the screen.
GameObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder);
GameObject& MakeNode(GameObject& parent, const std::string& name, const NodeDef& def);
/// A child that fills its parent.
GameObject& MakeStretched(GameObject& parent, const std::string& name, float margin = 0);
UIImage& AddImage(GameObject& object, const Sprite* sprite, Color color = Color::White());
UIImage& MakeImage(GameObject& parent, const std::string& name, const ImageDef& def);
UIText& MakeText(GameObject& parent, const std::string& name, const TextDef& def);
UIButton& MakeButton(GameObject& parent, const std::string& name, ButtonDef def);
RectTransform& Rect(GameObject& object);

}  // namespace ui
}  // namespace engine
