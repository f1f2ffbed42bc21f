#pragma once
#include <memory>
#include <string>

#include "platform/render/font_library.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace engine {

class Display;

/// A text label. The text is rasterised when it or its layout changes, never on a steady frame.
/// By default it is drawn as it is, spilling over its rectangle when too large; `wrap` and
/// `minFontSize` make it fit instead.
class UIText : public Graphic {
public:
    /// The text as it is drawn in a box: its lines and its size.
    struct Fitted {
        std::string text;
        int fontSize = 0;
    };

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
    /// Lines are broken at the rectangle's width, between words or CJK characters (WrapText).
    bool wrap = false;
    /// When above 0 and below fontSize, a text that does not fit its rectangle (after wrapping) is drawn
    /// at the largest size down to this one at which it does.
    int minFontSize = 0;
    /// Vertical placement inside the rectangle: 0 bottom, 0.5 middle, 1 top.
    float verticalAlign = 0.5f;
    /// Darker copy drawn under the text, offset by shadowOffset pixels; none when alpha is 0.
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{2, -3};

    void DrawUI(UIDrawContext& context, const RectTransform& rect) override;

    /// The text laid out in a box of `box` pixels by the rules above, measured with `fonts`; at
    /// minFontSize when even that does not fit.
    Fitted Fit(FontLibrary& fonts, Vector2 box) const;

private:
    // Everything besides the text that the rasterised picture depends on.
    struct Layout {
        int fontSize = 0;
        bool bold = false;
        TextAlign alignment = TextAlign::Center;
        bool wrap = false;
        int minFontSize = 0;
        Vector2 box;  // only while a rule depends on it
        bool operator==(const Layout&) const = default;
    };
    bool Shrinks() const;
    Layout CurrentLayout(const RectTransform* rect) const;
    bool Stale(const Layout& layout) const;
    void Rebuild(const Layout& layout);
    std::string m_text;
    std::string m_builtText;
    Layout m_builtLayout;
    bool m_built = false;
    std::unique_ptr<Texture> m_texture;
    Display* m_textureDevice = nullptr;  // the device the texture lives on
    Sprite m_sprite;
};

}  // namespace engine
