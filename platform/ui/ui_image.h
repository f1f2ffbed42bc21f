#pragma once
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace engine {

/// A picture filling its rectangle. Filled images show only `fillAmount` of it, growing from
/// the origin side (horizontal, vertical) or sweeping clockwise from the top (radial).
class UIImage : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    const Sprite* sprite = nullptr;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool preserveAspect = false;

    /// Resizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void DrawUI(UIDrawContext& context, const RectTransform& rect) override;
};

}  // namespace engine
