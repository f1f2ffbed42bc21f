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

/// Shorthands for building interface trees in code, the way an editor would lay them out.
namespace ui {

/// A root object with a canvas at `sortingOrder` covering the screen.
GameObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder);
/// A child laid out at `anchor` of its parent (0..1), its pivot `position` pixels from there.
GameObject& MakeNode(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                     Vector2 size, Vector2 pivot = {0.5f, 0.5f});
/// A child that fills its parent.
GameObject& MakeStretched(GameObject& parent, const std::string& name, float margin = 0);
UIImage& AddImage(GameObject& object, const Sprite* sprite, Color color = Color::White());
/// A picture at its sprite's pixel size.
UIImage& MakeImage(GameObject& parent, const std::string& name, const Sprite* sprite, Vector2 anchor,
                   Vector2 position, float scale = 1.0f);
UIText& MakeText(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                 Vector2 anchor, Vector2 position, Vector2 size, Color color = Color::White(),
                 TextAlign align = TextAlign::Center, bool bold = true);
/// A picture that presses as the named button, calling `onClick(name)`.
UIButton& MakeButton(GameObject& parent, const std::string& name, const Sprite* sprite, Vector2 anchor,
                     Vector2 position, std::function<void(const std::string&)> onClick, float scale = 1.0f);
RectTransform& Rect(GameObject& object);

}  // namespace ui
}  // namespace engine
