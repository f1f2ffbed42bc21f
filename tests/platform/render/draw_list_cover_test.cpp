/*
 * Checks how a DrawList finds the first vertex worth drawing: the start of the last opaque quad
 * that covers the whole frame, since what was added earlier is hidden behind it. Each list comes
 * from Frame(), which sets the frame size and adds one small picture. The tests then add possible
 * covers and read firstVisibleVertex().
 */
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"

using namespace engine;

namespace {

constexpr float kW = 640, kH = 1136;
const Texture kPicture{16, 16};              // with transparent pixels
const Texture kOpaquePicture{16, 16, true};  // every pixel opaque

void AddPicture(DrawList& list, const Texture& texture, float x0, float y0, float x1, float y1) {
    const Vector2 c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(&texture, c, uv, Color::White());
}

DrawList Frame() {
    DrawList list;
    list.SetFrameSize(kW, kH);
    AddPicture(list, kPicture, 10, 10, 60, 60);
    // The list already holds six vertices, so a quad accepted as a cover in the next place would
    // give 6, while 0 means that nothing was hidden.
    return list;
}

TEST(DrawListCover, DrawingStartsAtTheLastOpaqueQuadOverTheWholeFrame) {
    DrawList list = Frame();
    list.AddRect(-100, -100, kW + 200, kH + 200, {0, 0, 0, 1});  // a fader at full strength
    AddPicture(list, kPicture, 10, 10, 60, 60);
    // The picture, the fader and the second picture take 6 vertices each, so this backdrop starts
    // at 18. Its edges lie exactly on the frame's, which is enough to cover it. The fader at 6
    // also covers, but the later cover wins.
    AddPicture(list, kOpaquePicture, 0, 0, kW, kH);  // an opaque backdrop
    list.AddRect(5, 5, 20, 20, {1, 0, 0, 1});        // drawn over it: still shown
    EXPECT_EQ(list.firstVisibleVertex(), 18u);
    list.Clear();
    EXPECT_EQ(list.firstVisibleVertex(), 0u);
}

TEST(DrawListCover, WhatDoesNotHideTheWholeFrameHidesNothing) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the cases use nothing
        // but their argument and the constants at namespace scope.
        void (*add)(DrawList&);
    };
    const Case cases[] = {
        {"translucent",
         [](DrawList& l) {
             l.AddRect(0, 0, kW, kH, {0, 0, 0, 0.99f});
         }},
        {"short of an edge",
         [](DrawList& l) {
             // The rectangle runs from y = 1 to 1136 and leaves the top row of the frame showing.
             l.AddRect(0, 1, kW, kH - 1, {0, 0, 0, 1});
         }},
        {"additive",
         [](DrawList& l) {
             l.SetBlendMode(BlendMode::Additive);
             l.AddRect(0, 0, kW, kH, {0, 0, 0, 1});
         }},
        {"a picture with holes", [](DrawList& l) { AddPicture(l, kPicture, 0, 0, kW, kH); }},
        {"turned",
         [](DrawList& l) {
             // No two neighbouring corners share an x or a y, so this is not an upright rectangle
             // and does not count as a cover.
             const Vector2 c[4] = {{-50, 0}, {kW, -50}, {kW + 50, kH}, {0, kH + 50}}, uv[4] = {};
             l.AddQuad(nullptr, c, uv, {0, 0, 0, 1});  // its bounds cover the frame, its corners do not
         }},
    };
    for (const Case& c : cases) {
        DrawList list = Frame();
        c.add(list);
        EXPECT_EQ(list.firstVisibleVertex(), 0u) << c.what;
    }
}

}  // namespace
