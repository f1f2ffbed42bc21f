/*
 * Paints shapes, strokes, gradients and pictures into small images and checks single pixels or the
 * total coverage against values worked out by hand. With opaque white paint on an empty image, the
 * sum of alpha is the painted area in pixels, which lets geometry be compared with formulas. Other
 * tests check the colour arithmetic for blending, clipping, tinting and blurring. Colours are
 * stored with straight alpha, so a faint pixel must still hold its full colour.
 */
#include "platform/vector/painter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// A full pixel adds 1 and a half covered edge pixel about 0.5, so smooth edges add up to the true
// area.
double CoverageSum(const Image& img) {
    double sum = 0;
    for (uint32_t p : img.pixels) sum += Image::A(p) / 255.0;
    return sum;
}

Color PixelColor(const Image& img, int x, int y) {
    uint32_t p = img.At(x, y);
    return Color::FromBytes(Image::R(p), Image::G(p), Image::B(p), Image::A(p));
}

// The default tolerance is one and a half byte steps, room for rounding to 8 bits.
void ExpectColorNear(Color actual, Color expected, float tolerance = 1.5f / 255.0f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Centres off the pixel grid, as well as one on it, test the edges at different fractions of a
// pixel.
struct CircleCase {
    Vector2 centre;
    float radius;
};

class CircleCoverage : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleCoverage, MatchesItsArea) {
    const CircleCase& c = GetParam();
    Image img(128, 128);
    Painter(img).FillCircle(c.centre, c.radius, Paint::Solid(Color::White()));
    double area = math::kPi * c.radius * c.radius;
    // Within one percent: for radius 4 the area is about 50.3, so the sum may be off by half a
    // pixel.
    EXPECT_NEAR(CoverageSum(img), area, area * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Radii, CircleCoverage,
                         ::testing::Values(CircleCase{{64, 64}, 4.0f}, CircleCase{{31.3f, 40.7f}, 9.6f},
                                           CircleCase{{64.5f, 63.2f}, 50.3f}));

TEST(Painter, CircleCutByTheBorderKeepsOnlyTheInsidePart) {
    Image img(100, 100);
    // The centre lies on the left border, so exactly half the disc is inside, about 1414 pixels.
    Painter(img).FillCircle({0, 50}, 30, Paint::Solid(Color::White()));
    double half = math::kPi * 30 * 30 / 2;
    EXPECT_NEAR(CoverageSum(img), half, half * 0.01);
}

TEST(Painter, SourceOverComposesStraightAlpha) {
    Image img(2, 1);
    img.At(0, 0) = Image::Pack(0, 0, 255, 255);  // opaque blue; pixel 1 stays transparent
    Painter painter(img);
    painter.Fill(Path().AddRect(0, 0, 2, 1), Paint::Solid({1, 0, 0, 0.5f}));
    ExpectColorNear(PixelColor(img, 0, 0), {0.5f, 0, 0.5f, 1});
    // Over nothing the colour stays pure: straight alpha must not be darkened by the blend.
    ExpectColorNear(PixelColor(img, 1, 0), {1, 0, 0, 0.5f});
    painter.Fill(Path().AddRect(0, 0, 2, 1), Paint::Solid({0, 1, 0, 0.5f}));
    // The second coat gives alpha 0.5 + 0.5 × 0.5 = 0.75. Red keeps 0.25 of that and green has
    // 0.5, so dividing by 0.75 gives 1/3 and 2/3.
    ExpectColorNear(PixelColor(img, 1, 0), {1.0f / 3, 2.0f / 3, 0, 0.75f});
}

TEST(Painter, TheFrameModesPaintAsAlpha) {
    auto paint = [](BlendMode mode) {
        Image img(2, 1);
        img.At(0, 0) = Image::Pack(0, 0, 255, 255);
        Painter painter(img);
        painter.SetBlendMode(mode);
        painter.Fill(Path().AddRect(0, 0, 2, 1), Paint::Solid({1, 0, 0, 0.5f}));
        return img.pixels;
    };
    // Additive and Opaque must give the same pixels as Alpha, both over an opaque pixel and over
    // an empty one.
    for (BlendMode mode : {BlendMode::Additive, BlendMode::Opaque})
        EXPECT_EQ(paint(mode), paint(BlendMode::Alpha)) << int(mode);
}

TEST(Painter, AtopShadesOnlyWhereThereIsAlphaAndEraseCutsIt) {
    Image img(3, 1);
    img.At(0, 0) = Image::Pack(0, 0, 255, 128);
    img.At(1, 0) = Image::Pack(0, 0, 255, 255);
    Painter painter(img);
    painter.SetBlendMode(BlendMode::SourceAtop);
    painter.Fill(Path().AddRect(0, 0, 3, 1), Paint::Solid({1, 1, 1, 0.5f}));
    // Half white over blue gives (0.5, 0.5, 1), while the alpha stays at 128: this mode changes
    // colour, not coverage.
    ExpectColorNear(PixelColor(img, 0, 0), {0.5f, 0.5f, 1, 128 / 255.0f});
    EXPECT_EQ(img.At(2, 0), 0u);
    painter.SetBlendMode(BlendMode::Erase);
    painter.Fill(Path().AddRect(1, 0, 1, 1), Paint::Solid({0, 0, 0, 0.25f}));
    // A quarter is cut away: 255 × 0.75 is about 191.
    EXPECT_NEAR(Image::A(img.At(1, 0)), 191, 1);
    EXPECT_NEAR(Image::B(img.At(1, 0)), 255, 1);  // erasing leaves the colour alone
}

TEST(Painter, LinearGradientHitsItsEndColoursAtItsEnds) {
    Image img(101, 1);
    Painter(img).Fill(
        Path().AddRect(0, 0, 101, 1),
        Paint::Linear({0.5f, 0}, {100.5f, 0}, Color::FromBytes(200, 0, 0), Color::FromBytes(0, 0, 100)));
    ExpectColorNear(PixelColor(img, 0, 0), Color::FromBytes(200, 0, 0));
    ExpectColorNear(PixelColor(img, 100, 0), Color::FromBytes(0, 0, 100));
    ExpectColorNear(PixelColor(img, 50, 0), Color::FromBytes(100, 0, 50));
}

TEST(Paint, RadialGradientRunsFromCentreToRadiusAndClampsBeyond) {
    Paint p = Paint::Radial({10, 10}, 5, Color::White(), Color::Black());
    ExpectColorNear(p.At({10, 10}), Color::White());
    ExpectColorNear(p.At({15, 10}), Color::Black());
    ExpectColorNear(p.At({10, 40}), Color::Black());
    // 2.5 away from the centre with radius 5 is halfway.
    EXPECT_NEAR(p.OffsetAt({10, 12.5f}), 0.5f, 1e-5f);
}

TEST(Paint, FadingToTransparentKeepsTheColour) {
    // The far end is transparent black. Mixing the channels separately would give a green of 0.25
    // in the middle; weighting colour by alpha keeps it at 0.5 and only the alpha falls.
    Paint p = Paint::Linear({0, 0}, {1, 0}, {1, 0.5f, 0, 1}, {0, 0, 0, 0});
    ExpectColorNear(p.At({0.5f, 0}), {1, 0.5f, 0, 0.5f}, 1e-4f);
}

TEST(Painter, EvenOddLeavesANestedSquareEmptyNonZeroFillsIt) {
    Path path;
    path.AddRect(0, 0, 30, 30).AddRect(10, 10, 10, 10);  // both wound the same way
    Image evenOdd(30, 30), nonZero(30, 30);
    Painter(evenOdd).Fill(path, Paint::Solid(Color::White()), FillRule::EvenOdd);
    Painter(nonZero).Fill(path, Paint::Solid(Color::White()), FillRule::NonZero);
    EXPECT_EQ(Image::A(evenOdd.At(15, 15)), 0);
    EXPECT_EQ(Image::A(evenOdd.At(5, 15)), 255);
    // 30 × 30 less the 10 × 10 hole is 800.
    EXPECT_NEAR(CoverageSum(evenOdd), 800, 1);
    EXPECT_EQ(Image::A(nonZero.At(15, 15)), 255);
}

TEST(Painter, SelfCrossingStarUnderEvenOddHasAnEmptyCore) {
    // A pentagram drawn as one line through every second tip: its centre winds twice.
    Path path;
    for (int i = 0; i < 5; ++i) {
        // Starts at the top, since y grows downwards, and turns 144 degrees a step, which is two
        // fifths of a circle and so skips one tip each time.
        float a = (-90.0f + 144.0f * float(i)) * math::kDeg2Rad;
        Vector2 p(50 + 40 * std::cos(a), 50 + 40 * std::sin(a));
        if (i == 0)
            path.MoveTo(p);
        else
            path.LineTo(p);
    }
    path.Close();
    Image evenOdd(100, 100), nonZero(100, 100);
    Painter(evenOdd).Fill(path, Paint::Solid(Color::White()), FillRule::EvenOdd);
    Painter(nonZero).Fill(path, Paint::Solid(Color::White()), FillRule::NonZero);
    EXPECT_EQ(Image::A(evenOdd.At(50, 52)), 0);
    EXPECT_EQ(Image::A(nonZero.At(50, 52)), 255);
    // The tip is at y = 10 and the line winds once here, so even-odd fills it.
    EXPECT_EQ(Image::A(evenOdd.At(50, 15)), 255);  // inside the top tip
}

TEST(Painter, TranslucentStrokeIsEvenAcrossItsJoins) {
    // Overlapping pieces of a stroke must unite, not stack up their alpha at corners.
    Path line;
    line.MoveTo({10, 10}).LineTo({50, 10}).LineTo({50, 50}).LineTo({12, 14});
    Image img(64, 64);
    Painter(img).Stroke(line, 8, Paint::Solid({1, 1, 1, 0.5f}));
    // Middles of segments, both corners and the far end: 0.5 × 255 rounds to 128 everywhere.
    // Stacked pieces would give about 191 at a corner.
    for (Vector2 p : {Vector2{30, 10}, Vector2{50, 10}, Vector2{50, 30}, Vector2{50, 50}, Vector2{12, 14}})
        EXPECT_NEAR(Image::A(img.At(int(p.x), int(p.y))), 128, 1) << p.x << "," << p.y;
    EXPECT_EQ(Image::A(img.At(5, 30)), 0);
}

TEST(Painter, RoundCapsReachHalfTheWidthBeyondTheEnds) {
    Image img(40, 20);
    Painter(img).Stroke(Path().MoveTo({10, 10}).LineTo({30, 10}), 10, Paint::Solid(Color::White()));
    // The cap has radius 5 around x = 10 and so reaches x = 5: pixel 6 is nearly full and pixel 3
    // is outside.
    EXPECT_GT(Image::A(img.At(6, 10)), 200);
    EXPECT_EQ(Image::A(img.At(3, 10)), 0);
    // A 20 × 10 bar plus two half discs of radius 5.
    double area = 20 * 10 + math::kPi * 25;
    EXPECT_NEAR(CoverageSum(img), area, area * 0.01);
}

TEST(Painter, StrokedCircleIsARingWithAnEmptyMiddle) {
    Image img(100, 100);
    Painter(img).Stroke(Path().AddCircle({50, 50}, 30), 10, Paint::Solid(Color::White()));
    // Width 10 around radius 30 covers the ring from 25 to 35.
    double area = math::kPi * (35.0 * 35.0 - 25.0 * 25.0);
    EXPECT_NEAR(CoverageSum(img), area, area * 0.01);
    EXPECT_EQ(Image::A(img.At(50, 50)), 0);
    EXPECT_EQ(Image::A(img.At(50, 20)), 255);
}

TEST(Painter, StrokeWiderThanItsCurveLeavesNoHoles) {
    // The inner edge of so tight a bend folds back on itself; the stroke must still be solid.
    Path curl;
    // The radius is 4 but half the stroke is 12, so the inner edge passes beyond the centre.
    curl.ArcTo({50, 50}, 4, 0, 330);
    Image img(100, 100);
    Painter(img).Stroke(curl, 24, Paint::Solid(Color::White()));
    // The outer edge is 16 from the centre and the farthest corner of this square about 12.7, so
    // each pixel tested should be full.
    for (int y = 42; y <= 58; ++y)
        for (int x = 42; x <= 58; ++x) EXPECT_EQ(Image::A(img.At(x, y)), 255) << x << "," << y;
}

TEST(Painter, ClipLimitsPaintingToItsShape) {
    Image img(20, 10);
    Painter painter(img);
    painter.ClipToPath(Path().AddRect(0, 0, 10, 10));
    painter.Fill(Path().AddRect(0, 0, 20, 10), Paint::Solid(Color::White()));
    EXPECT_EQ(Image::A(img.At(9, 5)), 255);
    EXPECT_EQ(Image::A(img.At(10, 5)), 0);
}

TEST(Painter, ClipToAPicturesAlphaLetsThroughAsMuchAsItCovers) {
    Image stencil(3, 1);
    // The 9s are there to be ignored: only the stencil's alpha matters, and the painted red must
    // come through pure.
    stencil.At(0, 0) = Image::Pack(9, 9, 9, 255);
    stencil.At(1, 0) = Image::Pack(9, 9, 9, 128);
    Image img(3, 1);
    Painter painter(img);
    painter.SetClip(Mask::FromAlpha(stencil));
    painter.Fill(Path().AddRect(0, 0, 3, 1), Paint::Solid({1, 0, 0, 1}));
    ExpectColorNear(PixelColor(img, 0, 0), {1, 0, 0, 1});
    ExpectColorNear(PixelColor(img, 1, 0), {1, 0, 0, 128 / 255.0f});
    EXPECT_EQ(img.At(2, 0), 0u);
}

TEST(Painter, ClipPlacedAtAnOffsetCoversOnlyItsBox) {
    Image img(10, 10);
    Painter painter(img);
    // A 2 × 2 mask at (4, 6) covers columns 4 and 5 and rows 6 and 7. Beyond its box the clip is
    // closed, so four pixels are painted.
    painter.SetClip(Mask(2, 2, 1.0f), 4, 6);
    painter.Fill(Path().AddRect(0, 0, 10, 10), Paint::Solid(Color::White()));
    double sum = CoverageSum(img);
    EXPECT_NEAR(sum, 4, 1e-6);
    EXPECT_EQ(Image::A(img.At(4, 6)), 255);
    EXPECT_EQ(Image::A(img.At(5, 7)), 255);
    EXPECT_EQ(Image::A(img.At(6, 7)), 0);
}

TEST(Painter, DrawImageCopiesAtAnOffsetAndTints) {
    Image src(2, 2);
    src.At(0, 0) = Image::Pack(255, 255, 255, 255);
    src.At(1, 1) = Image::Pack(255, 0, 0, 128);
    Image dst(6, 6);
    Painter(dst).DrawImage(src, Vector2{3, 2}, 1.0f, {1, 0.5f, 0.25f, 1});
    ExpectColorNear(PixelColor(dst, 3, 2), {1, 0.5f, 0.25f, 1});
    // The tint multiplies the channels: red × 1 stays 1, the zero channels stay 0, and the alpha
    // of 128 is kept.
    ExpectColorNear(PixelColor(dst, 4, 3), {1, 0, 0, 128 / 255.0f});
    EXPECT_EQ(dst.At(4, 2), 0u);
    EXPECT_EQ(dst.At(2, 2), 0u);
}

TEST(Painter, DrawImageScaledCoversTheScaledArea) {
    Image src(10, 10, Image::Pack(255, 255, 255, 255));
    Image dst(40, 40);
    Painter(dst).DrawImage(src, Vector2{5, 5}, 2.0f);
    EXPECT_EQ(Image::A(dst.At(15, 15)), 255);
    // Twice 10 × 10 is 20 × 20, or 400 pixels. The tolerance leaves room for the soft rim.
    EXPECT_NEAR(CoverageSum(dst), 400, 40);  // only the rim is blended
    EXPECT_EQ(dst.At(30, 30), 0u);
}

TEST(Mask, ResizedSamplesAtPixelCentres) {
    Mask m(2, 1);
    m.At(1, 0) = 1;
    // The centre of output pixel x falls at (x + 0.5) / 2 - 0.5 in the source: -0.25, 0.25, 0.75
    // and 1.25. The outer two are held at the edge values 0 and 1, and the inner two mix them.
    Mask big = m.Resized(4, 1);
    EXPECT_FLOAT_EQ(big.At(0, 0), 0);
    EXPECT_FLOAT_EQ(big.At(1, 0), 0.25f);
    EXPECT_FLOAT_EQ(big.At(2, 0), 0.75f);
    EXPECT_FLOAT_EQ(big.At(3, 0), 1);
}

TEST(Blur, SpreadsAPointAndKeepsItsMass) {
    Mask m(41, 41);
    m.At(20, 20) = 1;
    Blur(m, 3);
    double sum = 0;
    for (float v : m.values) sum += v;
    // The point is 20 pixels from each border, far enough for a blur of 3 to lose almost nothing
    // there.
    EXPECT_NEAR(sum, 1.0, 1e-3);
    EXPECT_GT(m.At(20, 20), m.At(23, 20));
    EXPECT_GT(m.At(23, 20), m.At(26, 20));
    // The same distance sideways and upwards must give the same value, so both passes spread
    // alike.
    EXPECT_NEAR(m.At(23, 20), m.At(20, 17), 1e-6);
}

TEST(Blur, ImageBlurDoesNotDarkenTowardsTransparency) {
    Image img(21, 21);
    img.At(10, 10) = Image::Pack(255, 200, 0, 255);
    Blur(img, 2);
    uint32_t p = img.At(12, 10);
    EXPECT_GT(Image::A(p), 0);
    // This pixel was transparent black. Its colour must come from the point alone, so only the
    // alpha is low; averaging straight channels would pull red and green towards black.
    EXPECT_NEAR(Image::R(p), 255, 1);
    EXPECT_NEAR(Image::G(p), 200, 1);
}

}  // namespace
}  // namespace engine
