/*
 * Checks what DrawList makes of the shapes it is given: vertex colours as bytes, the blend mode
 * really used, the grouping into batches and the straightening of quads that are almost upright.
 * Each test fills a list, then inspects its vertices or batches directly, so no graphics device is
 * needed. TurnedQuad() supplies the corners, and IsUpright() judges the two triangles made from
 * them.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/core/affine.h"

using namespace engine;

namespace {

const Vector2 kNoUvs[4] = {};

/// The corners of a 200 × 100 pixel quad centred on (300, 400), turned by `degrees`.
void TurnedQuad(float degrees, Vector2 corners[4]) {
    const Affine place = Affine::TRS({300, 400}, degrees, {1, 1});
    const Vector2 local[4] = {{-100, -50}, {100, -50}, {100, 50}, {-100, 50}};
    for (int i = 0; i < 4; ++i) corners[i] = place.Apply(local[i]);
}

/// True when the quad's two triangles span an exact upright rectangle.
bool IsUpright(const DrawList& list) {
    const auto& v = list.vertices();  // corners 0 1 2, 0 2 3
    // The comparison is exact on purpose, as a nearly upright quad must not pass. v[5] is corner
    // 3, while v[3] and v[4] repeat corners 0 and 2.
    return v.size() == 6 && v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[5].y && v[5].x == v[0].x;
}

}  // namespace

TEST(DrawList, EveryVertexOfAQuadCarriesItsColourAsRoundedBytes) {
    DrawList list;
    const Vector2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Channels are clamped and then rounded: 0.5 × 255 = 127.5 gives 128, 63.75 gives 64, 1.2 is
    // held at 255, and 191.25 gives 191.
    list.AddQuad(nullptr, corners, kNoUvs, {0.5f, 0.25f, 1.2f, 0.75f});
    ASSERT_EQ(list.vertices().size(), 6u);
    for (const Vertex& v : list.vertices()) {
        EXPECT_EQ(v.r, 128);
        EXPECT_EQ(v.g, 64);
        EXPECT_EQ(v.b, 255);
        EXPECT_EQ(v.a, 191);
    }
}

TEST(DrawList, OpaqueGeometryIsDrawnWithoutBlending) {
    Texture opaque{.width = 4, .height = 4, .opaque = true};
    Texture translucent{.width = 4, .height = 4, .opaque = false};
    // Blending is dropped only when three things hold: Alpha was asked for, the colour's alpha is
    // 1, and the texture is opaque or absent. Additive stays additive even for opaque input,
    // because it has to add to what lies beneath.
    struct Case {
        const Texture* texture;
        float alpha;
        BlendMode asked;
        BlendMode drawn;
    } cases[] = {
        {&opaque, 1, BlendMode::Alpha, BlendMode::Opaque},
        {nullptr, 1, BlendMode::Alpha, BlendMode::Opaque},
        {&opaque, 0.99f, BlendMode::Alpha, BlendMode::Alpha},
        {&translucent, 1, BlendMode::Alpha, BlendMode::Alpha},
        {nullptr, 0.5f, BlendMode::Alpha, BlendMode::Alpha},
        {&opaque, 1, BlendMode::Additive, BlendMode::Additive},
    };
    for (const Case& c : cases) {
        DrawList list;
        Vector2 corners[4];
        TurnedQuad(0, corners);
        list.SetBlendMode(c.asked);
        list.AddQuad(c.texture, corners, kNoUvs, {1, 1, 1, c.alpha});
        ASSERT_EQ(list.batches().size(), 1u);
        EXPECT_EQ(list.batches()[0].blend, c.drawn) << c.alpha << " " << int(c.asked);
    }
}

TEST(DrawList, BatchesSplitOnlyWhereTextureOrBlendingChanges) {
    Texture opaque{.width = 4, .height = 4, .opaque = true};
    DrawList list;
    Vector2 corners[4];
    TurnedQuad(0, corners);
    list.AddQuad(&opaque, corners, kNoUvs, Color::White());
    list.AddQuad(&opaque, corners, kNoUvs, Color::White());
    list.AddQuad(&opaque, corners, kNoUvs, {1, 1, 1, 0.5f});  // now it needs blending
    // The blend mode stays the same here, but the texture changes, which alone starts the third
    // batch.
    list.AddQuad(nullptr, corners, kNoUvs, {1, 1, 1, 0.5f});
    const Vector2 uv[3] = {};
    // A triangle joins the batch of the quad before it, since texture and blending match: 6 + 3 =
    // 9 vertices. It uses the first three of the four corners.
    list.AddTriangle(nullptr, corners, uv, {1, 1, 1, 0.5f});
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].vertexCount, 12u);
    EXPECT_EQ(list.batches()[1].firstVertex, 12u);
    EXPECT_EQ(list.batches()[1].vertexCount, 6u);
    EXPECT_EQ(list.batches()[2].vertexCount, 9u);
}

TEST(DrawList, AQuadTurnedByAHairIsDrawnUpright) {
    struct Case {
        float degrees;
        // At 0.002 degrees a corner 100 pixels from the centre moves about 0.0035 pixels, which is
        // straightened away. At 0.05 degrees it moves about 0.09 pixels, and the turn must be
        // kept.
        bool upright;
    } cases[] = {{0, true}, {1e-5f, true}, {-0.002f, true}, {0.05f, false}, {3, false}, {-10, false}};
    for (const Case& c : cases) {
        DrawList list;
        Vector2 corners[4];
        TurnedQuad(c.degrees, corners);
        list.AddQuad(nullptr, corners, kNoUvs, Color::White());
        EXPECT_EQ(IsUpright(list), c.upright) << c.degrees;
        // Straightening keeps the quad where it was, to well under a pixel.
        for (int i : {0, 2}) EXPECT_NEAR(list.vertices()[size_t(i)].x, corners[i].x, 0.02f) << c.degrees;
    }
}
