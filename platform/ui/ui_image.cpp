/*
 * Draws a picture into the rectangle of the last layout, first shrinking it to the sprite's
 * proportions when asked and then applying the fill, so the fill is measured on the fitted
 * picture.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void UIImage::SetNativeSize() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!sprite || !rt) return;
    // With both anchors at one point their span is zero, and sizeDelta alone is the size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->pixelSize();
}

void UIImage::DrawUI(UIDrawContext& ctx, const RectTransform& rt) {
    Rect r = rt.rect();
    if (preserveAspect && sprite && sprite->source.height > 0 && r.height > 0) {
        float aspect = sprite->source.width / sprite->source.height;
        // A square sprite in a 200 by 100 rectangle becomes 100 wide and moves right by 50.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    }
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (fillMethod) {
        case FillMethod::None:
            ctx.DrawRect(sprite, rt.localToCanvas(), r, color);
            break;
        case FillMethod::Horizontal:
            // Width and uv shrink together: 0.25 shows the left quarter, not a squeezed whole.
            if (fill > 0)
                ctx.DrawRect(sprite, rt.localToCanvas(), {r.x, r.y, r.width * fill, r.height}, color,
                             {0, 0, fill, 1});
            break;
    }
}

}  // namespace engine
