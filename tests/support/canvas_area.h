/*
 * Maps a UI element's own rectangle through its canvas transform, giving areas that can be
 * compared by containment and overlap.
 */
#pragma once
#include <algorithm>

#include "platform/core/math.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace test_support {

/// A rectangle of the screen in canvas pixels (origin bottom left), as last laid out.
struct Area {
    engine::Vector2 min, max;
    engine::Vector2 Centre() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    // Edges count as inside, so an area contains itself.
    bool Contains(const Area& other) const {
        return other.min.x >= min.x && other.min.y >= min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
    // The comparisons are strict: areas that only touch, such as x 0 to 10 and 10 to 20, do not
    // overlap.
    bool Overlaps(const Area& other) const {
        return other.min.x < max.x && min.x < other.max.x && other.min.y < max.y && min.y < other.max.y;
    }
};

inline Area CanvasArea(const engine::RectTransform& rt) {
    const engine::Rect r = rt.rect();
    const engine::Vector2 a = rt.localToCanvas().Apply({r.x, r.y});
    const engine::Vector2 b = rt.localToCanvas().Apply({r.x + r.width, r.y + r.height});
    // A mirroring transform swaps the corners; sorting each axis keeps min at or below max, so x
    // 30 and 10 become 10 to 30.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

inline Area CanvasArea(engine::GameObject& object) {
    return CanvasArea(engine::ui::Rect(object));
}

}  // namespace test_support
