#include "platform/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void UIImage::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        Vector2 size = sprite->pixelSize();
        Vector2 span{0, 0};  // the anchors' own span is kept; only the added size changes
        rt->sizeDelta = size - span;
    }
}

void UIImage::DrawUI(UIDrawContext& ctx, const RectTransform& rt) {
    Rect r = rt.rect();
    if (preserveAspect && sprite && sprite->source.height > 0 && r.height > 0) {
        float aspect = sprite->source.width / sprite->source.height;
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
            if (fill > 0)
                ctx.DrawRect(sprite, rt.localToCanvas(), {r.x, r.y, r.width * fill, r.height}, color,
                             {0, 0, fill, 1});
            break;
        case FillMethod::Vertical:
            if (fill > 0)
                ctx.DrawRect(sprite, rt.localToCanvas(), {r.x, r.y, r.width, r.height * fill}, color,
                             {0, 0, 1, fill});
            break;
        case FillMethod::Radial360: {
            // A fan of thin wedges from the centre, clockwise from the top, clipped to the rectangle.
            if (fill <= 0) break;
            constexpr int kSegments = 48;
            int n = std::max(1, int(std::ceil(fill * kSegments)));
            Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            auto edge = [&](float t) {
                float angle = t * 2 * math::kPi;
                Vector2 dir{std::sin(angle), std::cos(angle)};
                float sx = std::fabs(dir.x) > 1e-6f ? (r.width * 0.5f) / std::fabs(dir.x) : 1e9f;
                float sy = std::fabs(dir.y) > 1e-6f ? (r.height * 0.5f) / std::fabs(dir.y) : 1e9f;
                float s = std::min(sx, sy);
                return Vector2{c.x + dir.x * s, c.y + dir.y * s};
            };
            auto uvOf = [&](Vector2 p) { return Vector2{(p.x - r.x) / r.width, (p.y - r.y) / r.height}; };
            for (int i = 0; i < n; ++i) {
                float t0 = fill * float(i) / float(n), t1 = fill * float(i + 1) / float(n);
                Vector2 p[3] = {c, edge(t0), edge(t1)};
                Vector2 uv[3] = {uvOf(p[0]), uvOf(p[1]), uvOf(p[2])};
                ctx.DrawTriangle(sprite, rt.localToCanvas(), p, uv, color);
            }
            break;
        }
    }
}

}  // namespace engine
