/*
 * Tracks renderers, canvases and cameras as components come and go, and turns them into one sorted
 * list of draw items a frame. Build gathers the enabled ones, sorts them, takes the world view
 * from the main camera, then draws or lays out each item in turn. The lists hold plain pointers,
 * so a component must be reported removed before it is destroyed.
 */
#include "platform/runtime/private/frame_composer.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace engine {

FrameComposer::FrameComposer(UISystem& ui, const Display& graphics) : m_ui(ui), m_graphics(&graphics) {
    m_renderers.reserve(1024);
    m_canvases.reserve(64);
    m_cameras.reserve(8);
    m_drawItems.reserve(2048);
}

void FrameComposer::ComponentAdded(Component& c) {
    if (auto* r = dynamic_cast<WorldRenderer*>(&c)) m_renderers.push_back(r);
    if (auto* k = dynamic_cast<Canvas*>(&c)) m_canvases.push_back(k);
    if (auto* cam = dynamic_cast<Camera*>(&c)) m_cameras.push_back(cam);
}

void FrameComposer::ComponentRemoved(Component& c) {
    m_ui.Forget(&c);
    // Erasing keeps the order of the rest, on which mainCamera's choice and the sequence numbers
    // depend.
    std::erase(m_renderers, &c);
    std::erase(m_canvases, &c);
    std::erase(m_cameras, &c);
}

Camera* FrameComposer::mainCamera() const {
    for (Camera* c : m_cameras)
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void FrameComposer::Build(DrawList* list, bool collectTouchTargets) {
    if (list) {
        list->Clear();
        list->SetFrameSize(float(m_graphics->width()), float(m_graphics->height()));
    }
    m_drawItems.clear();
    if (collectTouchTargets) m_ui.BeginFrame();
    Camera* cam = mainCamera();
    uint32_t seq = 0;
    // World renderers need both a camera and a list, so a layout pass with a null list holds
    // canvases alone.
    if (cam && list)
        for (WorldRenderer* r : m_renderers)
            if (r->isActiveAndEnabled() && !r->hidden)
                m_drawItems.push_back({r->sortingOrder, 0, -r->transform().position().z, seq++, r});
    for (Canvas* c : m_canvases)
        if (c->isActiveAndEnabled()) m_drawItems.push_back({c->sortingOrder, 1, 0, seq++, c});
    // Depth is negated z, so within one order z 5 (depth -5) draws before z 0. std::sort is not
    // stable; the sequence settles ties in registration order.
    std::sort(m_drawItems.begin(), m_drawItems.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.sequence < b.sequence;
    });
    WorldView view;
    view.screenWidth = float(m_graphics->width());
    view.screenHeight = float(m_graphics->height());
    if (cam) {
        view.center = cam->transform().position().xy();
        // The view is twice orthographicSize units high: 1136 pixels at size 5 give 1136 / 10 =
        // 113.6 pixels a unit.
        view.pixelsPerUnit = view.screenHeight / (2.0f * cam->orthographicSize);
    }
    for (const DrawItem& item : m_drawItems) {
        if (item.kind == 0) {
            WorldDrawContext context(*list, view);  // world renderers are collected only when drawing
            static_cast<WorldRenderer*>(item.component)->Draw(context);
        } else
            m_ui.BuildCanvas(*static_cast<Canvas*>(item.component), view.screenWidth, view.screenHeight, list,
                             collectTouchTargets);
    }
    if (collectTouchTargets) m_ui.EndFrame();
}

}  // namespace engine
