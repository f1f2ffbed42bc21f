/*
 * Turns a label's string into a white texture and draws that as a sprite tinted with the current
 * colour. Prepare compares the current settings with those of the last build and calls Rebuild
 * only on a difference, so SetText and changes to the public fields cost nothing until the next
 * Prepare or draw.
 */
#include "platform/ui/ui_text.h"

#include "platform/runtime/engine.h"
#include "platform/ui/rect_transform.h"

namespace engine {

UIText::UIText() {
    raycastTarget = false;
}

UIText::~UIText() {
    if (m_texture)
        if (Engine* e = Engine::TryCurrent()) e->graphics().DestroyTexture(*m_texture);
}

void UIText::SetText(std::string_view text) {
    if (m_text != text) m_text.assign(text);
}

void UIText::Rebuild() {
    Engine& e = engine();
    // The graphics side lets go of the texture first, while the object still exists; reset then
    // frees it.
    if (m_texture) e.graphics().DestroyTexture(*m_texture);
    m_texture.reset();
    m_built = true;
    // Recorded before the early returns, so that text yielding no texture is not rebuilt on every
    // draw.
    m_builtText = m_text;
    m_builtSize = fontSize;
    m_builtBold = bold;
    m_builtAlign = alignment;
    if (m_text.empty() || e.graphics().mode() == GraphicsMode::Null) return;
    Image image = e.fonts().RenderText(m_text, fontSize, bold, Color::White(), alignment);
    if (image.Empty()) return;
    m_texture = e.graphics().CreateTexture(image);
    m_sprite = Sprite{m_texture.get(), {0, 0, float(image.width), float(image.height)}, {0.5f, 0.5f}, 1};
}

void UIText::Prepare() {
    if (!m_built || m_builtText != m_text || m_builtSize != fontSize || m_builtBold != bold ||
        m_builtAlign != alignment)
        Rebuild();
}

void UIText::DrawUI(UIDrawContext& ctx, const RectTransform& rt) {
    Prepare();
    if (!m_texture) return;
    Rect r = rt.rect();
    float w = m_sprite.source.width, h = m_sprite.source.height;
    // In a rectangle 200 wide at x 0, text 80 wide starts at 0, 60 or 120 for left, centre or
    // right.
    float x = alignment == TextAlign::Left    ? r.x
              : alignment == TextAlign::Right ? r.x + r.width - w
                                              : r.x + (r.width - w) * 0.5f;
    float y = r.y + (r.height - h) * verticalAlign;
    if (shadowColor.a > 0)
        ctx.DrawRect(&m_sprite, rt.localToCanvas(), {x + shadowOffset.x, y + shadowOffset.y, w, h},
                     shadowColor);
    ctx.DrawRect(&m_sprite, rt.localToCanvas(), {x, y, w, h}, color);
}

}  // namespace engine
