#pragma once
#include "platform/core/affine.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {

/// Layout of a user-interface object inside its parent's rectangle: anchors (0..1 of the parent),
/// a pivot (0..1 of itself), a position of the pivot relative to the anchors, and a size added to
/// the anchors' span. The object's transform adds rotation and scale about the pivot.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    /// Anchors and pivot at one point of the parent, with a fixed size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotPoint = {0.5f, 0.5f});
    /// Fills the parent's rectangle, inset by `margin` pixels.
    void Stretch(float margin = 0);

    /// The rectangle in its own space (origin at the pivot), from the last layout.
    Rect rect() const { return m_rect; }
    /// Own space to canvas pixels (origin bottom left), from the last layout.
    const Affine& localToCanvas() const { return m_localToCanvas; }
    /// Lays the object out in a parent whose own rectangle is `parentRect`.
    void Layout(const Affine& parentToCanvas, const Rect& parentRect);
    bool ContainsCanvasPoint(Vector2 p) const;

private:
    Rect m_rect;
    Affine m_localToCanvas;
};

}  // namespace engine
