/*
 * Draws a text label from a cached texture and rasterises again when the text or a layout setting
 * differs from what was last built. Prepare and DrawUI both take a snapshot of the current
 * settings, compare it with the one kept from the last build, and call Rebuild on a difference.
 * Rebuild settles the lines and the font size, renders them in white and uploads the picture.
 * DrawUI then places that picture in the rectangle and tints it, so a change of colour, shadow or
 * vertical placement needs no new texture.
 */
#include "platform/ui/ui_text.h"

#include <chrono>

#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/wrap_text.h"

namespace engine {

UIText::UIText() {
    raycastTarget = false;
}

UIText::~UIText() {
    // The texture is released through a raw pointer, so the device must outlive every label that
    // still holds a picture.
    if (m_texture) m_textureDevice->DestroyTexture(*m_texture);
}

void UIText::SetText(std::string_view text) {
    if (m_text != text) m_text.assign(text);
}

bool UIText::Shrinks() const {
    return minFontSize > 0 && minFontSize < fontSize;
}

UIText::Layout UIText::CurrentLayout(const RectTransform* rect) const {
    Layout layout{fontSize, bold, alignment, wrap, minFontSize, {}};
    // The box keeps its default unless wrapping or shrinking reads it, so resizing the rectangle
    // of a plain label does not make it stale.
    if ((wrap || Shrinks()) && rect) layout.box = {rect->rect().width, rect->rect().height};
    return layout;
}

UIText::Fitted UIText::Fit(FontLibrary& fonts, Vector2 box) const {
    auto layOut = [&](int size) {
        return Fitted{wrap ? WrapText(fonts, m_text, size, bold, box.x) : m_text, size};
    };
    auto fits = [&](const Fitted& fitted) {
        const Vector2 size = fonts.MeasureText(fitted.text, fitted.fontSize, bold);
        return size.x <= box.x && size.y <= box.y;
    };
    Fitted best = layOut(fontSize);
    if (!Shrinks() || fits(best)) return best;
    // The largest size that fits, by halving the range: a smaller size never takes more room.
    best = layOut(minFontSize);
    // fontSize has already failed and minFontSize is the fallback, so the sizes strictly between
    // are searched. For 10 and 36 the range is 11 to 35: 23 is tried first, then 29 if it fits or
    // 16 if it does not.
    for (int low = minFontSize + 1, high = fontSize - 1; low <= high;) {
        const int middle = (low + high) / 2;
        Fitted candidate = layOut(middle);
        if (fits(candidate)) {
            best = std::move(candidate);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

void UIText::Rebuild(const Layout& layout) {
    Display& graphics = world().Get<Display>();
    FontLibrary& fonts = world().Get<FontLibrary>();
    if (m_texture) m_textureDevice->DestroyTexture(*m_texture);
    m_texture.reset();
    // Recorded before the early returns, so a text that yields no picture still counts as built
    // and is not tried again each frame.
    m_built = true;
    m_builtText = m_text;
    m_builtLayout = layout;
    if (m_text.empty() || graphics.mode() == GraphicsMode::Null) return;
    const bool fits = layout.wrap || Shrinks();
    const Fitted fitted = fits ? Fit(fonts, layout.box) : Fitted{m_text, fontSize};
    Image image = fonts.RenderText(fitted.text, fitted.fontSize, bold, Color::White(), alignment);
    if (image.Empty()) return;
    m_texture = graphics.CreateTexture(image);
    m_textureDevice = &graphics;
    m_sprite = Sprite{m_texture.get(), {0, 0, float(image.width), float(image.height)}, {0.5f, 0.5f}, 1};
}

bool UIText::Stale(const Layout& layout) const {
    return !m_built || m_builtText != m_text || !(m_builtLayout == layout);
}

void UIText::Prepare() {
    const Layout layout = CurrentLayout(gameObject().GetComponent<RectTransform>());
    if (Stale(layout)) Rebuild(layout);
}

void UIText::DrawUI(UIDrawContext& ctx, const RectTransform& rt) {
    const Layout layout = CurrentLayout(&rt);
    if (Stale(layout)) {
        // Over the frame's text budget a label waits for the next frame, showing what it showed before.
        UISystem& ui = world().Get<UISystem>();
        if (!ui.MayRenderText()) {
            if (!m_built) return;
        } else {
            const auto start = std::chrono::steady_clock::now();
            Rebuild(layout);
            ui.SpentOnText(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    if (!m_texture) return;
    Rect r = rt.rect();
    float w = m_sprite.source.width, h = m_sprite.source.height;
    float x = alignment == TextAlign::Left    ? r.x
              : alignment == TextAlign::Right ? r.x + r.width - w
                                              : r.x + (r.width - w) * 0.5f;
    // The spare height may be negative: a picture 50 high in a box of 30 at 0.5 starts 10 below
    // r.y and spills equally both ways.
    float y = r.y + (r.height - h) * verticalAlign;
    if (shadowColor.a > 0)
        ctx.DrawRect(&m_sprite, rt.localToCanvas(), {x + shadowOffset.x, y + shadowOffset.y, w, h},
                     shadowColor);
    ctx.DrawRect(&m_sprite, rt.localToCanvas(), {x, y, w, h}, color);
}

}  // namespace engine
