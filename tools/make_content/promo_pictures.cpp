/*
 * Draws the three pictures of a promoted game: icon, bottom banner and popup banner. Each maker
 * paints from back to front on a fresh image: the starry backdrop, the emblem, then the title and
 * button on the banners, with the frame last. The helpers take their colours, title and emblem
 * from the PromotedGame and share no state, so the makers can be called in any order.
 */
#include "tools/make_content/promo_pictures.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "assets/art/art_kit.h"
#include "assets/art/button_kit.h"
#include "assets/art/stroke_font.h"
#include "platform/core/random.h"

namespace make_content {

using namespace art;

namespace {

constexpr Color kFrame = Hex(0xFFD26A);

/// FNV-1a: a seed that stays the same for the same name on every machine.
uint64_t SeedOf(const std::string& name) {
    uint64_t hash = 14695981039346656037ull;
    // The bytes are read as unsigned: a plain char may be negative, and its sign bits would then
    // change the seed on some platforms.
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

void Backdrop(Painter& p, const Path& area, const PromotedGame& game) {
    const engine::Rect b = area.Bounds();
    p.Fill(area, Paint::Linear({0, b.y}, {0, b.y + b.height}, game.skyTop, game.skyBottom));
    // The same few stars for the same game, so the pictures come out alike on every run.
    engine::Random rng(SeedOf(game.id));
    Path dots;
    // One star for every 3000 square pixels, rounded down: the popup's 480 x 600 gives 96.
    const int stars = int(b.width * b.height / 3000);
    for (int i = 0; i < stars; ++i)
        dots.AddCircle({rng.Range(b.x, b.x + b.width), rng.Range(b.y, b.y + b.height)},
                       rng.Range(0.6f, 1.6f));
    // Clipped, as a star near an edge or a rounded corner can reach outside the area.
    PaintWithin(p, area, dots, Paint::Solid(Hex(0xFFF6E0, 0.7f)));
}

// Scales the emblem's box about the origin before moving it to `centre`, so the position is not
// scaled too. A size of 380 gives a scale of 1.9.
void DrawEmblem(Painter& p, const PromotedGame& game, Vector2 centre, float size) {
    game.drawEmblem(p, Affine::Translate(centre) * Affine::Scale(size / 200));
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

/// The game's title in outlined letters centred on `centre`, capitals up to `capHeight` tall and
/// narrowed to fit `maxWidth`.
void DrawTitle(Painter& p, const PromotedGame& game, Vector2 centre, float capHeight, float maxWidth) {
    const std::string title = Upper(game.name);
    const float tracking = 3;
    // Text width grows in proportion to capital height, so the second value is the height at which
    // the title is exactly `maxWidth` wide.
    const float cap = std::min(capHeight, maxWidth * kFontCapHeight / TextWidth(title, tracking));
    const float line = cap * 0.3f;
    Path text = TextPath(title, centre, cap, tracking);
    SoftShadow(p, text.Stroked(line + 8), {0, cap * 0.08f}, cap * 0.06f, Hex(0x10041E, 0.5f));
    // The strokes go from widest to narrowest, or the wide ones would cover the rest. With
    // capitals of 48 the face is 14.4 wide, the dark rim shows 1.5 on each side and the ink 2.5
    // beyond it.
    p.Stroke(text, line + 8, Paint::Solid(kInk));
    const Vector2 top = centre - Vector2(0, cap * 0.5f), bottom = centre + Vector2(0, cap * 0.5f);
    p.Stroke(text, line + 3, Paint::Solid(game.titleDark));
    p.Stroke(text, line,
             Paint::Linear(top, bottom, {{0, Hex(0xFFFBE0)}, {0.5f, game.titleLight}, {1, game.titleDark}}));
}

void DrawPlayButton(Painter& p, Vector2 centre, float width, float height) {
    DrawButtonBody(p, centre.x - width * 0.5f, centre.y - height * 0.5f, width, height, height * 0.45f,
                   height * 0.12f, kGreenButton);
    const float cap = height * 0.36f;
    Path label = TextPath("PLAY NOW", centre - Vector2(0, height * 0.06f), cap, 4);
    p.Stroke(label, cap * 0.32f, Paint::Solid(Hex(0x1C5A18)));
    p.Stroke(label, cap * 0.2f, Paint::Solid(Color::White()));
}

}  // namespace

Image MakeIcon(const PromotedGame& game) {
    Image img(kIconSize, kIconSize);
    Painter p(img);
    const float s = kIconSize;
    Path tile = Path().AddRoundRect(4, 4, s - 8, s - 8, s * 0.2f);
    FillOutlined(p, tile, Paint::Solid(game.skyTop), 2.5f);
    Backdrop(p, tile, game);
    DrawEmblem(p, game, {s * 0.5f, s * 0.52f}, s * 0.86f);
    PaintWithin(p, tile, Path().AddEllipse({s * 0.4f, 0}, s * 0.7f, s * 0.3f), Paint::Solid({1, 1, 1, 0.1f}));
    p.Stroke(Path().AddRoundRect(8, 8, s - 16, s - 16, s * 0.18f), 3, Paint::Solid(WithAlpha(kFrame, 0.85f)));
    return img;
}

Image MakeBottomBanner(const PromotedGame& game) {
    Image img(kBottomBannerWidth, kBottomBannerHeight);
    Painter p(img);
    const float w = kBottomBannerWidth, h = kBottomBannerHeight;
    Path card = Path().AddRoundRect(3, 3, w - 6, h - 6, 28);
    FillOutlined(p, card, Paint::Solid(game.skyTop), 2.5f);
    Backdrop(p, card, game);
    // The emblem's box takes x 25 to 195 and the title is held to 220 to 570, strokes aside, so a
    // long name shrinks before reaching the emblem.
    DrawEmblem(p, game, {110, 100}, 170);
    DrawTitle(p, game, {395, 72}, 48, 350);
    DrawPlayButton(p, {395, 146}, 210, 60);
    p.Stroke(Path().AddRoundRect(8, 8, w - 16, h - 16, 24), 3, Paint::Solid(WithAlpha(kFrame, 0.85f)));
    return img;
}

Image MakePopupBanner(const PromotedGame& game) {
    // Starts as opaque black and stays opaque, since JPEG has no alpha channel.
    Image img(kPopupBannerWidth, kPopupBannerHeight, Image::Pack(0, 0, 0, 255));
    Painter p(img);
    const float w = kPopupBannerWidth, h = kPopupBannerHeight;
    Backdrop(p, Path().AddRect(0, 0, w, h), game);
    const Vector2 centre(w * 0.5f, 250);
    p.FillCircle(centre, 230, Paint::Radial(centre, 230, Hex(0xFFF0C0, 0.35f), Hex(0xFFF0C0, 0)));
    DrawEmblem(p, game, centre, 380);
    DrawTitle(p, game, {w * 0.5f, 476}, 60, 420);
    DrawPlayButton(p, {w * 0.5f, 550}, 260, 68);
    p.Stroke(Path().AddRect(6, 6, w - 12, h - 12), 5, Paint::Solid(kFrame));
    return img;
}

}  // namespace make_content
