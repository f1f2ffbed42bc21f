#include "platform/render/frame_cover.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace engine {

namespace {

// A quad is six vertices, corners 0 1 2 and 0 2 3 (DrawList::AddQuad); `q` points at its first.
bool CoversFrame(const Vertex* q, float width, float height) {
    const Vertex* corners[4] = {&q[0], &q[1], &q[2], &q[5]};
    if (q[3].x != q[0].x || q[3].y != q[0].y || q[4].x != q[2].x || q[4].y != q[2].y) return false;
    float left = corners[0]->x, right = left, top = corners[0]->y, bottom = top;
    for (const Vertex* c : corners) {
        if (c->a != 255) return false;
        left = std::min(left, c->x);
        right = std::max(right, c->x);
        top = std::min(top, c->y);
        bottom = std::max(bottom, c->y);
    }
    // Upright: every corner sits on a corner of the bounds, so the quad fills them.
    for (const Vertex* c : corners)
        if ((c->x != left && c->x != right) || (c->y != top && c->y != bottom)) return false;
    return left <= 0 && top <= 0 && right >= width && bottom >= height;
}

}  // namespace

uint32_t FirstVisibleVertex(const DrawList& list, float width, float height) {
    const auto& batches = list.batches();
    const Vertex* vertices = list.vertices().data();
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        if (b->texture || b->blend != BlendMode::Alpha || b->vertexCount % 6 != 0) continue;
        for (uint32_t v = b->firstVertex + b->vertexCount; v > b->firstVertex; v -= 6)
            if (CoversFrame(vertices + v - 6, width, height)) return v - 6;
    }
    return 0;
}

}  // namespace engine
