/*
 * Resolves anchors, pivot and size into a rectangle around the pivot and a matrix to canvas
 * pixels, which the hit test then inverts. A parent must be laid out before its children, since
 * Layout starts from the parent's matrix and rectangle.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/game_object.h"

namespace engine {

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

void RectTransform::Stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    // Added to the anchors' full span, so a margin of 10 leaves 180 of a parent 200 wide.
    sizeDelta = {-2 * margin, -2 * margin};
    pivot = {0.5f, 0.5f};
}

void RectTransform::Layout(const Affine& parentToCanvas, const Rect& parent) {
    Vector2 refMin{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    Vector2 refMax{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    Vector2 size{refMax.x - refMin.x + sizeDelta.x, refMax.y - refMin.y + sizeDelta.y};
    Vector2 pivotInParent{refMin.x + (refMax.x - refMin.x) * pivot.x + anchoredPosition.x,
                          refMin.y + (refMax.y - refMin.y) * pivot.y + anchoredPosition.y};
    // The pivot becomes the origin: with pivot 0.5 and width 180 the rectangle starts at x -90.
    m_rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Vector3 s = transform().localScale();
    m_localToCanvas = parentToCanvas * Affine::TRS(pivotInParent, transform().localRotation(), {s.x, s.y});
}

bool RectTransform::ContainsCanvasPoint(Vector2 p) const {
    // A matrix that cannot be inverted contains no point.
    std::optional<Affine> toLocal = m_localToCanvas.Inverse();
    return toLocal && m_rect.Contains(toLocal->Apply(p));
}

}  // namespace engine
