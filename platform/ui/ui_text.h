#pragma once
#include <memory>
#include <string>

#include "platform/render/font_library.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace engine {

/// A text label. The text is rasterised when it changes, never on a steady frame.
class UIText : public Graphic {
public:
    UIText();
    ~UIText() override;

    const std::string& text() const { return m_text; }
    void SetText(std::string_view text);
    /// Rasterises the text now instead of at its next draw, so that a screen showing many new labels
    /// at once does not pay for all of them in one frame.
    void Prepare();
    int fontSize = 36;
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    /// Vertical placement inside the rectangle: 0 bottom, 0.5 middle, 1 top.
    float verticalAlign = 0.5f;
    /// Darker copy drawn under the text, offset by shadowOffset pixels; none when alpha is 0.
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{2, -3};

    void DrawUI(UIDrawContext& context, const RectTransform& rect) override;

private:
    bool Stale() const;
    void Rebuild();
    std::string m_text;
    std::string m_builtText;
    int m_builtSize = 0;
    bool m_builtBold = false;
    TextAlign m_builtAlign = TextAlign::Center;
    bool m_built = false;
    std::unique_ptr<Texture> m_texture;
    Sprite m_sprite;
};

}  // namespace engine
