/*
 * Checks FirstVisibleVertex(), which looks through a finished DrawList for the last opaque quad
 * over the whole frame and returns the index where it starts, or 0 when nothing covers the frame.
 * The frame size is passed in with the call. Each list begins with a small picture, so that an
 * accepted cover gives a number other than 0.
 */
#include "platform/render/frame_cover.h"

#include <gtest/gtest.h>

#include "platform/render/draw_list.h"

using namespace engine;

namespace {

constexpr float kW = 640, kH = 1136;
const Texture kPicture{16, 16};

void AddPicture(DrawList& list) {
    const Vector2 c[4] = {{10, 10}, {60, 10}, {60, 60}, {10, 60}}, uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(&kPicture, c, uv, Color::White());
}

TEST(FrameCover, DrawingStartsAtTheLastOpaqueQuadOverTheWholeFrame) {
    DrawList list;
    AddPicture(list);
    list.AddRect(-100, -100, kW + 200, kH + 200, {0, 0, 0, 1});  // a fader at full strength
    AddPicture(list);
    // Three quads of 6 vertices come before this one, so it starts at 18. The fader at 6 covers
    // the frame as well, but the later cover hides it too.
    list.AddRect(0, 0, kW, kH, {0.1f, 0.2f, 0.3f, 1});
    list.AddRect(5, 5, 20, 20, {1, 0, 0, 1});  // drawn over it: still shown
    EXPECT_EQ(FirstVisibleVertex(list, kW, kH), 18u);
}

TEST(FrameCover, WhatDoesNotHideTheFrameHidesNothing) {
    // Kept out of the table because its lambdas become plain function pointers and cannot capture
    // a local array. The turned quad is therefore tested after the loop.
    const Vector2 turned[4] = {{-50, 0}, {kW, -50}, {kW + 50, kH}, {0, kH + 50}}, uv[4] = {};
    struct Case {
        const char* what;
        void (*add)(DrawList&);
    };
    const Case cases[] = {
        {"translucent",
         [](DrawList& l) {
             l.AddRect(0, 0, kW, kH, {0, 0, 0, 0.99f});
         }},
        {"short of an edge",
         [](DrawList& l) {
             // Starts at y = 1, so one row of what lies behind stays visible at the top.
             l.AddRect(0, 1, kW, kH - 1, {0, 0, 0, 1});
         }},
        {"additive",
         [](DrawList& l) {
             l.SetBlendMode(BlendMode::Additive);
             l.AddRect(0, 0, kW, kH, {0, 0, 0, 1});
         }},
        {"textured",
         [](DrawList& l) {
             const Vector2 c[4] = {{0, 0}, {kW, 0}, {kW, kH}, {0, kH}}, uv[4] = {};
             // The corners match the frame exactly, so it is the texture, which is not marked
             // opaque, that keeps this quad from counting.
             l.AddQuad(&kPicture, c, uv, Color::White());
         }},
    };
    for (const Case& c : cases) {
        DrawList list;
        AddPicture(list);
        c.add(list);
        EXPECT_EQ(FirstVisibleVertex(list, kW, kH), 0u) << c.what;
    }
    DrawList list;
    AddPicture(list);
    list.AddQuad(nullptr, turned, uv, {0, 0, 0, 1});  // its bounds cover the frame, its corners do not
    EXPECT_EQ(FirstVisibleVertex(list, kW, kH), 0u) << "turned";
}

}  // namespace
