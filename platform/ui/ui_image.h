#pragma once
#include <memory>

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

    /// Shows a sprite made at run time and keeps it alive while it is shown.
    void SetOwnedSprite(std::shared_ptr<const Sprite> owned) {
        m_ownedSprite = std::move(owned);
        sprite = m_ownedSprite.get();
    }
    /// Resizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void DrawUI(UIDrawContext& context, const RectTransform& rect) override;

private:
    std::shared_ptr<const Sprite> m_ownedSprite;
};

}  // namespace engine
