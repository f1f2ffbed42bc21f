/*
 * Checks that DrawList cuts or drops shapes against its clip, by reading back the vertices it
 * collected. The same 100 × 100 square is added under a clip that overlaps it, a clip that misses
 * it and no clip at all.
 */
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"

using namespace engine;

namespace {

// A 100 × 100 quad at (0, 0) with the whole texture on it.
void AddSquare(DrawList& list) {
    const Vector2 corners[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(nullptr, corners, uvs, Color::White());
}

}  // namespace

TEST(DrawListClip, AnAxisAlignedQuadIsCutToTheClipWithItsTextureCoordinates) {
    DrawList list;
    // Square and clip share x 25 to 100 and y 50 to 100. The cut edges must take their texture
    // coordinates from where they fall on the square: u = 25 / 100 = 0.25 and v = 50 / 100 = 0.5.
    list.SetClip({25, 50, 100, 100});
    AddSquare(list);
    // A cut along upright edges leaves a rectangle, so two triangles are still enough.
    ASSERT_EQ(list.vertices().size(), 6u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minU = 1e9f, minV = 1e9f;
    for (const Vertex& v : list.vertices()) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        minU = std::min(minU, v.u), minV = std::min(minV, v.v);
    }
    EXPECT_FLOAT_EQ(minX, 25);
    EXPECT_FLOAT_EQ(maxX, 100);
    EXPECT_FLOAT_EQ(minY, 50);
    EXPECT_FLOAT_EQ(maxY, 100);
    EXPECT_FLOAT_EQ(minU, 0.25f);
    EXPECT_FLOAT_EQ(minV, 0.5f);
}

TEST(DrawListClip, WhatLiesOutsideIsDroppedAndClearingTheClipDrawsWhole) {
    DrawList list;
    list.SetClip({200, 200, 50, 50});
    AddSquare(list);
    const Vector2 triangle[3] = {{0, 0}, {10, 0}, {0, 10}};
    const Vector2 uv[3] = {};
    list.AddTriangle(nullptr, triangle, uv, Color::White());
    EXPECT_TRUE(list.vertices().empty());
    // Clearing the clip affects later shapes only. The square and triangle dropped above stay
    // dropped, so the next square's six vertices are the whole list.
    list.ClearClip();
    AddSquare(list);
    EXPECT_EQ(list.vertices().size(), 6u);
    EXPECT_FLOAT_EQ(list.vertices()[0].x, 0);
}
