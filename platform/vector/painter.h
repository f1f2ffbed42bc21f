#pragma once
#include <optional>

#include "platform/core/affine.h"
#include "platform/core/blend_mode.h"
#include "platform/core/image.h"
#include "platform/core/math.h"
#include "platform/vector/mask.h"
#include "platform/vector/paint.h"
#include "platform/vector/path.h"
#include "platform/vector/rasterizer.h"

namespace engine {

/// An anti-aliased software painter over an Image, for drawing the game's pictures at start-up.
/// Coordinates are picture pixels, x right and y down, (0, 0) the top-left corner of the top-left pixel.
class Painter {
public:
    explicit Painter(Image& target) : m_target(target) {}

    Image& Target() { return m_target; }

    void SetBlendMode(BlendMode mode) { m_blend = mode; }
    BlendMode GetBlendMode() const { return m_blend; }
    /// Limits painting to a mask whose top-left pixel lies at (originX, originY) of the target:
    /// painting outside its coverage, or outside its box, does nothing.
    void SetClip(Mask clip, int originX = 0, int originY = 0);
    /// Limits painting to the inside of a path.
    void ClipToPath(const Path& path, FillRule rule = FillRule::NonZero);
    void ResetClip() { m_clip.reset(); }

    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    /// A thick line along the path: round caps and joins.
    void Stroke(const Path& path, float width, const Paint& paint);
    /// Paints through a coverage mask placed with its top-left corner at whole-pixel `offset`.
    void FillMask(const Mask& mask, const Paint& paint, Vector2 offset = {});
    /// Draws a picture put through `place` (picture pixels to target pixels), bilinearly sampled, its
    /// colour multiplied by `tint`.
    void DrawImage(const Image& source, const Affine& place, Color tint = Color::White());
    void DrawImage(const Image& source, Vector2 offset, float scale = 1.0f, Color tint = Color::White()) {
        DrawImage(source, Affine::Translate(offset) * Affine::Scale(scale), tint);
    }

    void FillCircle(Vector2 centre, float radius, const Paint& paint) {
        Fill(Path().AddCircle(centre, radius), paint);
    }
    void FillEllipse(Vector2 centre, float rx, float ry, const Paint& paint) {
        Fill(Path().AddEllipse(centre, rx, ry), paint);
    }

private:
    float ClipAt(int x, int y) const { return m_clip ? m_clip->At(x - m_clipX, y - m_clipY) : 1.0f; }
    /// Narrows the columns [x0, x1) of row y to the clip's box; false when nothing of the row is left.
    bool ClipSpan(int y, int& x0, int& x1) const;

    Image& m_target;
    BlendMode m_blend = BlendMode::Alpha;
    std::optional<Mask> m_clip;
    int m_clipX = 0, m_clipY = 0;
};

}  // namespace engine
