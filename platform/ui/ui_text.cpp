#include "platform/ui/ui_text.h"

#include <chrono>

#include "platform/runtime/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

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
    if (m_texture) e.graphics().DestroyTexture(*m_texture);
    m_texture.reset();
    m_built = true;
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

bool UIText::Stale() const {
    return !m_built || m_builtText != m_text || m_builtSize != fontSize || m_builtBold != bold ||
           m_builtAlign != alignment;
}

void UIText::Prepare() {
    if (Stale()) Rebuild();
}

void UIText::DrawUI(UIDrawContext& ctx, const RectTransform& rt) {
    if (Stale()) {
        // Over the frame's text budget a label waits for the next frame, showing what it showed before.
        UISystem& ui = engine().ui();
        if (!ui.MayRenderText()) {
            if (!m_built) return;
        } else {
            const auto start = std::chrono::steady_clock::now();
            Rebuild();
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
    float y = r.y + (r.height - h) * verticalAlign;
    if (shadowColor.a > 0)
        ctx.DrawRect(&m_sprite, rt.localToCanvas(), {x + shadowOffset.x, y + shadowOffset.y, w, h},
                     shadowColor);
    ctx.DrawRect(&m_sprite, rt.localToCanvas(), {x, y, w, h}, color);
}

}  // namespace engine
