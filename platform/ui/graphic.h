#pragma once
#include "platform/core/affine.h"
#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace engine {

class RectTransform;

/// What a user-interface graphic draws with: canvas pixels (origin bottom left) to device pixels.
class UIDrawContext {
public:
    UIDrawContext(DrawList& list, float screenHeight) : m_list(list), m_screenHeight(screenHeight) {}
    DrawList& list() { return m_list; }
    /// A textured (or, without a sprite, flat) rectangle `local` of the element's own space.
    /// `uvRect` picks part of the sprite in 0..1 of its rectangle (for fills).
    void DrawRect(const Sprite* sprite, const Affine& toCanvas, const Rect& local, Color color,
                  const Rect& uvRect = {0, 0, 1, 1});
    /// A triangle in the element's own space; uv in 0..1 of the sprite's rectangle (y up).
    void DrawTriangle(const Sprite* sprite, const Affine& toCanvas, const Vector2 p[3], const Vector2 uv[3],
                      Color color);
    Vector2 ToDevice(Vector2 canvas) const { return {canvas.x, m_screenHeight - canvas.y}; }

private:
    Vector2 SpriteUv(const Sprite* sprite, Vector2 uv) const;
    DrawList& m_list;
    float m_screenHeight;
};

/// A visible user-interface element. With raycastTarget it catches touches (buttons, and the
/// test of whether a touch is over the interface).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    virtual void DrawUI(UIDrawContext& context, const RectTransform& rect) = 0;
};

}  // namespace engine
