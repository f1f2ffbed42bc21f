#include "platform/render/private/software_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

using namespace engine;

namespace {

// The rasteriser's pixel order: B | G << 8 | R << 16 | A << 24.
constexpr uint32_t Pixel(uint32_t r, uint32_t g, uint32_t b) {
    return b | g << 8 | r << 16 | 0xFF000000u;
}
constexpr uint32_t kBlue = Pixel(0, 0, 255);
constexpr Color kBlueBackground{0, 0, 1, 1};

/// A small frame drawn 1:1 into a target of its size, unless a test letterboxes it.
struct Frame {
    explicit Frame(int width, int height) : pixels(size_t(width) * size_t(height)) {
        target.pixels = pixels.data();
        target.width = target.pitch = width;
        target.height = height;
        target.frameWidth = float(width);
        target.frameHeight = float(height);
        list.SetFrameSize(float(width), float(height));
    }
    /// A texture the rasteriser can read, kept alive by the frame.
    const Texture* Picture(const Image& image, bool opaque = false,
                           TexelStorage storage = TexelStorage::Smallest) {
        soft.push_back(std::make_unique<SoftwareTexture>(image, storage));
        textures.push_back(std::make_unique<Texture>());
        Texture& t = *textures.back();
        t.width = image.width;
        t.height = image.height;
        t.opaque = opaque;
        t.native = soft.back().get();
        return &t;
    }
    void Quad(const Texture* texture, Rect r, Color color, Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1}) {
        const Vector2 corners[4] = {
            {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        const Vector2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
        list.AddQuad(texture, corners, uvs, color);
    }
    void Draw(Color clear = kBlueBackground) { RasterizeDrawList(list, clear, target); }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(target.pitch) + size_t(x)]; }

    std::vector<uint32_t> pixels;
    PixelTarget target;
    DrawList list;
    std::vector<std::unique_ptr<SoftwareTexture>> soft;
    std::vector<std::unique_ptr<Texture>> textures;
};

int Red(uint32_t p) {
    return int(p >> 16 & 0xFF);
}
int Blue(uint32_t p) {
    return int(p & 0xFF);
}

TEST(SoftwareRasterizer, FlatRectanglesBlendAsAsked) {
    struct Case {
        BlendMode mode;
        Color color;
        int red, blue;  // over the blue background
    } cases[] = {
        {BlendMode::Alpha, {1, 0, 0, 1}, 255, 0},
        {BlendMode::Alpha, {1, 0, 0, 0.5f}, 128, 127},
        {BlendMode::Additive, {1, 0, 0, 0.5f}, 128, 255},
        {BlendMode::Additive, {0, 0, 1, 1}, 0, 255},  // saturates instead of wrapping round
        {BlendMode::SourceAtop, {1, 0, 0, 0.5f}, 128, 127},  // the painter's modes draw as Alpha
        {BlendMode::Erase, {1, 0, 0, 0.5f}, 128, 127},
    };
    for (const Case& c : cases) {
        Frame f(8, 8);
        f.list.SetBlendMode(c.mode);
        f.Quad(nullptr, {2, 2, 4, 4}, c.color);
        f.Draw();
        EXPECT_NEAR(Red(f.At(3, 3)), c.red, 1) << int(c.mode) << " alpha " << c.color.a;
        EXPECT_NEAR(Blue(f.At(3, 3)), c.blue, 1) << int(c.mode) << " alpha " << c.color.a;
        EXPECT_EQ(f.At(1, 3), kBlue) << "nothing left of the rectangle";
        EXPECT_EQ(f.At(6, 3), kBlue) << "nothing right of it: its right edge is excluded";
    }
}

TEST(SoftwareRasterizer, APictureAtItsOwnSizeLandsTexelForTexelMirroredOrNot) {
    Image picture(4, 2);
    for (int x = 0; x < 4; ++x) picture.At(x, 0) = picture.At(x, 1) = Image::Pack(uint8_t(x * 80), 0, 0, 255);
    for (bool mirrored : {false, true}) {
        Frame f(8, 4);
        const Texture* t = f.Picture(picture);
        // Half a pixel off the grid: each pixel centre still falls on one texel.
        if (mirrored)
            f.Quad(t, {2.3f, 1, 4, 2}, Color::White(), {1, 0}, {0, 1});
        else
            f.Quad(t, {2.3f, 1, 4, 2}, Color::White());
        f.Draw();
        for (int x = 0; x < 4; ++x) {
            const int texel = mirrored ? 3 - x : x;
            EXPECT_EQ(f.At(2 + x, 1), Pixel(uint32_t(texel * 80), 0, 0))
                << "column " << x << " mirrored " << mirrored;
            EXPECT_EQ(f.At(2 + x, 2), f.At(2 + x, 1));
        }
        EXPECT_EQ(f.At(6, 1), kBlue);
    }
}

TEST(SoftwareRasterizer, AScaledPictureIsFilteredAndTinted) {
    Image picture(2, 1);
    picture.At(0, 0) = Image::Pack(0, 0, 0, 255);
    picture.At(1, 0) = Image::Pack(200, 0, 0, 255);
    Frame f(8, 2);
    f.Quad(f.Picture(picture), {0, 0, 8, 2}, Color{1, 1, 1, 1});
    f.Quad(f.Picture(picture), {0, 1, 8, 1}, Color{0.5f, 1, 1, 1});
    f.Draw();
    EXPECT_EQ(Red(f.At(0, 0)), 0) << "the ends keep their texels";
    EXPECT_EQ(Red(f.At(7, 0)), 200);
    // Pixel centres 3.5 and 4.5 sit a quarter texel either side of the middle.
    EXPECT_NEAR(Red(f.At(3, 0)), 75, 2);
    EXPECT_NEAR(Red(f.At(4, 0)), 125, 2);
    for (int x = 1; x < 7; ++x) EXPECT_LE(Red(f.At(x, 0)), Red(f.At(x + 1, 0))) << "a smooth ramp";
    EXPECT_NEAR(Red(f.At(7, 1)), 100, 1) << "the tint halves the red";
}

// Stretched, shrunk, flipped and wider than one run of the filter: each pixel is the bilinear mix of the
// four texels around its centre, computed here the plain way.
TEST(SoftwareRasterizer, EveryPixelOfAScaledPictureIsTheMixOfTheFourTexelsAroundIt) {
    constexpr int kTexels = 7;
    Image picture(kTexels, kTexels);
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x)
            picture.At(x, y) = Image::Pack(uint8_t(x * 40), uint8_t(y * 40), 0, 255);
    // Red grows 40 a texel to the right and green 40 a texel down, so their bilinear mix is linear too.
    auto expected = [](int pixels, bool flipped, int pixel) {
        float s = (float(pixel) + 0.5f) * kTexels / float(pixels) - 0.5f;
        if (flipped) s = kTexels - 1 - s;
        return std::clamp(s, 0.0f, float(kTexels - 1)) * 40;
    };
    struct Case {
        int width, height;
        bool flipped;
    } cases[] = {{700, 3 * kTexels, false}, {3, 4 * kTexels, true}, {4, 3, false}, {300, 40, true}};
    for (const Case& c : cases) {
        Frame f(c.width, c.height);
        const Texture* t = f.Picture(picture);
        if (c.flipped)
            f.Quad(t, {0, 0, float(c.width), float(c.height)}, Color::White(), {1, 1}, {0, 0});
        else
            f.Quad(t, {0, 0, float(c.width), float(c.height)}, Color::White());
        f.Draw();
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint32_t p = f.At(x, y);
                ASSERT_NEAR(Red(p), expected(c.width, c.flipped, x), 1.5)
                    << c.width << "x" << c.height << " at " << x << "," << y;
                ASSERT_NEAR(int(p >> 8 & 0xFF), expected(c.height, c.flipped, y), 1.5)
                    << c.width << "x" << c.height << " at " << x << "," << y;
            }
    }
}

// A rendering resolution a line off the art's (640 x 1137 for 1080 x 1920) draws pictures texel for
// texel, one texel twice, rather than blurring every pixel of them.
TEST(SoftwareRasterizer, APictureWithinAHairOfItsOwnSizeStaysSharp) {
    // Blended, and opaque (copied a stretch of texels at a time), on several rows.
    constexpr int kTexels = 100, kRows = 3;
    Image picture(kTexels, kRows);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kTexels; ++x) picture.At(x, y) = Image::Pack(uint8_t(x * 2), 0, uint8_t(y), 255);
    for (bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "blended");
        Frame f(kTexels + 1, kRows);
        f.Quad(f.Picture(picture, opaque), {0, 0, kTexels + 1, kRows}, Color::White());
        f.Draw();
        for (int y = 0; y < kRows; ++y) {
            int repeats = 0;
            for (int x = 0; x <= kTexels; ++x) {
                ASSERT_EQ(Red(f.At(x, y)) % 2, 0) << "pixel " << x << " is a texel, not a mix of two";
                ASSERT_EQ(Blue(f.At(x, y)), y) << "pixel " << x << " of its own row";
                if (x > 0) {
                    ASSERT_GE(Red(f.At(x, y)) - Red(f.At(x - 1, y)), 0) << "pixel " << x;
                    ASSERT_LE(Red(f.At(x, y)) - Red(f.At(x - 1, y)), 2)
                        << "no texel is left out at pixel " << x;
                    repeats += Red(f.At(x, y)) == Red(f.At(x - 1, y));
                }
            }
            EXPECT_EQ(Red(f.At(0, y)), 0);
            EXPECT_EQ(Red(f.At(kTexels, y)), 2 * (kTexels - 1));
            EXPECT_EQ(repeats, 1);
        }
    }
}

TEST(SoftwareRasterizer, AStillScaledPictureDrawnFromItsFilteredCopyLooksTheSame) {
    // Filtered as it lands the first time, its copy made the second and drawn from the third on; moved by
    // whole pixels (part of it off the frame) it is the same picture moved, and a new size is filtered
    // anew.
    // A picture large enough for its copy to be kept (a list's picture).
    Image picture(50, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
            picture.At(x, y) =
                Image::Pack(uint8_t(5 * x), uint8_t(6 * y), uint8_t(3 * (x + y)), uint8_t(80 + 4 * y));
    const Color tints[] = {Color::White(), Color{1.0f, 0.5f, 0.25f, 0.75f}};
    for (const Color& tint : tints) {
        Frame once(240, 200);
        once.Quad(once.Picture(picture), {2.25f, 1.5f, 183, 151}, tint);
        once.Draw();
        Frame again(240, 200);
        const Texture* texture = again.Picture(picture);
        for (int draw = 0; draw < 3; ++draw) {
            again.list.Clear();
            again.Quad(texture, {2.25f, 1.5f, 183, 151}, tint);
            again.Draw();
            EXPECT_EQ(again.pixels, once.pixels) << "draw " << draw;
        }
        again.list.Clear();
        again.Quad(texture, {-37.75f, 81.5f, 183, 151}, tint);  // 40 pixels left, 80 down
        again.Draw();
        for (int y = 80; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                ASSERT_EQ(again.At(x, y), once.At(x + 40, y - 80))
                    << "moved by whole pixels, at " << x << ", " << y;
        for (int draw = 0; draw < 3; ++draw) {
            again.list.Clear();
            again.Quad(texture, {2.25f, 1.5f, 143, 131}, tint);
            again.Draw();
            Frame smaller(240, 200);
            smaller.Quad(smaller.Picture(picture), {2.25f, 1.5f, 143, 131}, tint);
            smaller.Draw();
            EXPECT_EQ(again.pixels, smaller.pixels) << "a new size, draw " << draw;
        }
    }
}

// A star field, kept as a colour a row and the runs of texels that differ, is drawn exactly as it would
// be kept whole, whichever way it is drawn: at its own size (copied, blended, mirrored), within a hair of
// it, scaled up and down, from its scaled copy, and turned.
TEST(SoftwareRasterizer, APictureKeptAsRunsDrawsAsItWouldKeptWhole) {
    constexpr int kWidth = 512, kHeight = 256;
    struct Way {
        const char* what;
        Rect quad;
        Vector2 uv0, uv1;
        Color tint;
        int draws = 1;
        float turn = 0;  // radians about the quad's centre
    } ways[] = {
        {"own size", {-100, -20, kWidth, kHeight}, {0, 0}, {1, 1}, Color::White()},
        {"own size, mirrored and tinted", {-100.4f, 0, kWidth, kHeight}, {1, 0}, {0, 1}, {1, 0.5f, 1, 0.5f}},
        {"within a hair", {-3.3f, 0, kWidth * 1.005f, kHeight * 1.005f}, {0, 0}, {1, 1}, Color::White()},
        {"within a hair, tinted", {-3.3f, 0, kWidth * 1.005f, kHeight * 1.005f}, {0, 0}, {1, 1}, {1, 1, 1, 0.5f}},
        {"scaled up", {0, 0, 300, 200}, {0.2f, 0.1f}, {0.4f, 0.5f}, Color::White()},
        {"scaled down", {0.5f, 0, 256, 128}, {0, 0}, {1, 1}, {0.5f, 1, 1, 1}},
        {"scaled copy", {0, 0, 300, 200}, {0.2f, 0.1f}, {0.4f, 0.5f}, Color::White(), 3},
        {"turned", {-50, -20, kWidth, kHeight}, {0, 0}, {1, 1}, Color::White(), 1, 0.3f},
    };
    for (const uint8_t background : {uint8_t(255), uint8_t(0)}) {
        // Rows of their own colour, opaque or clear, with stars of several colours (translucent on the
        // clear rows) a texel or two wide, a texel of the row's colour inside some.
        const bool opaque = background == 255;
        Image picture(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int place = (x * 7 + y * 13) % 97;
                const uint8_t alpha = opaque ? 255 : uint8_t(128 + y % 128);
                picture.At(x, y) = place == 0 || place == 7 || place == 21
                                       ? Image::Pack(255, uint8_t(x), 200, alpha)
                                       : Image::Pack(uint8_t(y), 20, 60, background);
            }
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.what) + (opaque ? ", opaque" : ", clear"));
            Frame whole(300, 200), runs(300, 200);
            const Texture* wholeTexture = whole.Picture(picture, opaque, TexelStorage::Whole);
            const Texture* runsTexture = runs.Picture(picture, opaque);
            ASSERT_TRUE(runs.soft.back()->texels.keptAsRuns());
            for (int draw = 0; draw < way.draws; ++draw) {
                for (auto [frame, texture] : {std::pair{&whole, wholeTexture}, std::pair{&runs, runsTexture}}) {
                    const Rect& r = way.quad;
                    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
                    const float c = std::cos(way.turn), s = std::sin(way.turn);
                    Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height},
                                          {r.x, r.y + r.height}};
                    for (Vector2& p : corners) {
                        const Vector2 d = p - centre;
                        p = centre + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
                    }
                    const Vector2 uvs[4] = {way.uv0, {way.uv1.x, way.uv0.y}, way.uv1, {way.uv0.x, way.uv1.y}};
                    frame->list.Clear();
                    frame->list.AddQuad(texture, corners, uvs, way.tint);
                    frame->Draw();
                }
                ASSERT_EQ(runs.pixels, whole.pixels) << "draw " << draw;
            }
        }
    }
}

TEST(SoftwareRasterizer, TrianglesSharingAnEdgeDrawItOnce) {
    // A translucent diamond made of two triangles whose shared edge runs through a row of pixel centres:
    // a pixel drawn twice would come out redder, one drawn by neither would stay blue.
    Frame f(17, 17);
    const Vector2 uv[3] = {};
    const Vector2 top[3] = {{8.5f, 1.5f}, {15.5f, 8.5f}, {1.5f, 8.5f}};
    const Vector2 bottom[3] = {{1.5f, 8.5f}, {15.5f, 8.5f}, {8.5f, 15.5f}};
    f.list.AddTriangle(nullptr, top, uv, Color{1, 0, 0, 0.5f});
    f.list.AddTriangle(nullptr, bottom, uv, Color{1, 0, 0, 0.5f});
    f.Draw();
    int covered = 0;
    for (int x = 2; x <= 14; ++x) EXPECT_EQ(f.At(x, 8), f.At(8, 7)) << "on the shared edge, column " << x;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            if (f.At(x, y) == kBlue) continue;
            ++covered;
            EXPECT_EQ(f.At(x, y), f.At(8, 8)) << x << ", " << y;
        }
    EXPECT_NEAR(covered, 98, 8) << "the diamond's area, 7 x 7 x 2";
}

TEST(SoftwareRasterizer, ALetterboxedFrameDrawsOnlyInsideItsPlace) {
    // An 8 x 4 frame in a 16 x 16 target: twice the size, centred, bars above and below.
    std::vector<uint32_t> pixels(size_t(16) * 16, 0);
    PixelTarget target{pixels.data(), 16, 16, 16, 0, 4, 2, 8, 4};
    DrawList list;
    list.SetFrameSize(8, 4);
    const Vector2 corners[4] = {{-2, -2}, {10, -2}, {10, 6}, {-2, 6}}, uvs[4] = {};
    list.AddQuad(nullptr, corners, uvs, Color{1, 0, 0, 1});
    RasterizeDrawList(list, kBlueBackground, target);
    EXPECT_EQ(pixels[3 * 16 + 5], kBlue) << "the bar above";
    EXPECT_EQ(pixels[4 * 16 + 0], Pixel(255, 0, 0)) << "the frame's first row";
    EXPECT_EQ(pixels[11 * 16 + 15], Pixel(255, 0, 0)) << "its last";
    EXPECT_EQ(pixels[12 * 16 + 5], kBlue) << "the bar below";
}

TEST(SoftwareRasterizer, PicturesNotDrawnYetAreLeftOutEvenWhenTheyWouldCoverTheFrame) {
    Frame f(4, 4);
    std::fill(f.pixels.begin(), f.pixels.end(), Pixel(9, 9, 9));  // the last frame's pixels
    Texture undrawn;
    undrawn.width = undrawn.height = 4;
    undrawn.opaque = true;
    f.Quad(&undrawn, {0, 0, 4, 4}, Color::White());
    ASSERT_TRUE(f.list.frameCovered());
    f.Draw();
    EXPECT_EQ(f.At(2, 2), kBlue) << "the background, not what was there before";
}

}  // namespace
