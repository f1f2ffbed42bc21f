#include "assets/art/art_kit.h"

#include <algorithm>
#include <cmath>

namespace art {

void FillOutlined(Painter& p, const Path& shape, const Paint& fill, float outlineWidth, Color outline) {
    if (outlineWidth > 0) p.Stroke(shape, outlineWidth * 2, Paint::Solid(outline));
    p.Fill(shape, fill);
}

void Piece(Painter& p, const Path& shape, const Paint& fill, float outlineWidth, Color shadow,
           float shadowShift, Color outline) {
    FillOutlined(p, shape, fill, outlineWidth, outline);
    if (shadow.a <= 0 || shadowShift <= 0) return;
    // Everything in the shape except a copy of it moved towards the light.
    engine::Rect b = shape.Bounds();
    int x0 = int(std::floor(b.x)) - 1, y0 = int(std::floor(b.y)) - 1;
    int w = int(std::ceil(b.width)) + 3, h = int(std::ceil(b.height)) + 3;
    Path local(Affine::Translate(-float(x0), -float(y0)));
    local.AddPath(shape);
    Path lit(Affine::Translate(-float(x0) - shadowShift, -float(y0) - shadowShift));
    lit.AddPath(shape);
    Mask clip = Mask::FromPath(local, w, h);
    clip.Intersect(Mask::FromPath(lit, w, h).Invert());
    p.SetClip(std::move(clip), x0, y0);
    p.Fill(Path().AddRect(b.x - 1, b.y - 1, b.width + 2, b.height + 2), Paint::Solid(shadow));
    p.ResetClip();
}

void PaintWithin(Painter& p, const Path& shape, const Path& area, const Paint& paint) {
    p.ClipToPath(shape);
    p.Fill(area, paint);
    p.ResetClip();
}

namespace {

/// The shape's coverage, grown by `spread` and blurred by `sigma`, in a box just big enough for it,
/// so soft effects on a big picture only touch the pixels they reach. `origin` receives the box's
/// top-left corner. Wide blurs are worked out at a fraction of the size and scaled back up: they
/// hold no detail that the smaller mask would lose.
Mask BlurredMask(const Path& shape, float spread, float sigma, const Image& target, Vector2& origin) {
    engine::Rect b = shape.Bounds();
    float pad = spread + sigma * 3;
    float x0 = std::max(-pad, std::floor(b.x - pad)), y0 = std::max(-pad, std::floor(b.y - pad));
    float x1 = std::min(float(target.width) + pad, std::ceil(b.x + b.width + pad));
    float y1 = std::min(float(target.height) + pad, std::ceil(b.y + b.height + pad));
    origin = {x0, y0};
    int w = std::max(1, int(x1 - x0)), h = std::max(1, int(y1 - y0));
    float f = sigma >= 8 ? 4.0f : sigma >= 3 ? 2.0f : 1.0f;
    int sw = int(std::ceil(float(w) / f)), sh = int(std::ceil(float(h) / f));
    Path local(Affine::Scale(1 / f) * Affine::Translate(-x0, -y0));
    local.AddPath(shape);
    Mask m = Mask::FromPath(local, sw, sh);
    if (spread > 0) m.Union(Mask::FromPath(local.Stroked(spread * 2 / f), sw, sh));
    engine::Blur(m, sigma / f);
    return f > 1 ? m.Resized(w, h) : m;
}

}  // namespace

void SoftShadow(Painter& p, const Path& shape, Vector2 offset, float blur, Color colour) {
    Vector2 origin;
    Mask m = BlurredMask(shape, 0, blur, p.Target(), origin);
    p.FillMask(m, Paint::Solid(colour), origin + offset);
}

void Glow(Painter& p, const Path& shape, float spread, float blur, Color colour) {
    Vector2 origin;
    Mask m = BlurredMask(shape, spread, blur, p.Target(), origin);
    p.FillMask(m, Paint::Solid(colour), origin);
}

void ShadeInside(Painter& p, const Path& shape, const Paint& paint) {
    BlendMode previous = p.GetBlendMode();
    p.SetBlendMode(BlendMode::SourceAtop);
    p.Fill(shape, paint);
    p.SetBlendMode(previous);
}

void Gleam(Painter& p, Vector2 from, Vector2 control, Vector2 to, float width, float alpha) {
    p.Stroke(Path().MoveTo(from).QuadTo(control, to), width, Paint::Solid({1, 1, 1, alpha}));
}

Path TwinklePath(Vector2 centre, float radius, float waist) {
    Path path;
    for (int i = 0; i <= 4; ++i) {
        float a = (-90.0f + 90.0f * float(i)) * engine::math::kDeg2Rad;
        Vector2 tip = centre + Vector2(std::cos(a), std::sin(a)) * radius;
        if (i == 0) {
            path.MoveTo(tip);
            continue;
        }
        float m = a - 45.0f * engine::math::kDeg2Rad;
        path.QuadTo(centre + Vector2(std::cos(m), std::sin(m)) * (radius * waist), tip);
    }
    return path.Close();
}

Path CrescentPath(Vector2 centre, float radius, Vector2 offset, float cutRadius) {
    using engine::math::kRad2Deg;
    float d = offset.Length();
    Path path;
    if (d <= 0 || d >= radius + cutRadius || d + radius <= cutRadius) return path.AddCircle(centre, radius);
    float a = (d * d + radius * radius - cutRadius * cutRadius) / (2 * d);
    float h = std::sqrt(std::max(0.0f, radius * radius - a * a));
    float alpha = std::atan2(offset.y, offset.x) * kRad2Deg;
    float beta = std::acos(std::clamp(a / radius, -1.0f, 1.0f)) * kRad2Deg;
    float gamma = std::atan2(h, a - d) * kRad2Deg;
    // The far side of the disc, then back along the cutting circle inside it.
    path.ArcTo(centre, radius, alpha + beta, alpha + 360 - beta);
    path.ArcTo(centre + offset, cutRadius, alpha - gamma, alpha + gamma - 360);
    return path.Close();
}

}  // namespace art
