#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/world.h"

namespace engine {

class Camera;
class Canvas;
class Display;
class UISystem;
class WorldRenderer;

/// Keeps the world's cameras, renderers and canvases, and composes a frame of them: the world seen by
/// the main camera, then the canvases, in sorting order. Lays out the interface as it goes.
class FrameComposer : public ComponentWatcher {
public:
    FrameComposer(UISystem& ui, const Display& graphics);
    /// The display frames are laid out for, from the engine's open on.
    void SetDisplay(const Display& graphics) { m_graphics = &graphics; }

    void ComponentAdded(Component& component) override;
    void ComponentRemoved(Component& component) override;

    /// The first camera enabled on an active object.
    Camera* mainCamera() const;
    /// Lays out the interface and, given a list, draws the scene into it; with collectTouchTargets the
    /// interface's touch targets become the ones of the next frame's hit tests.
    void Build(DrawList* list, bool collectTouchTargets);

private:
    struct DrawItem {
        int order;
        int kind;  // 0 world, 1 canvas
        float depth;
        uint32_t sequence;
        Component* component;
    };

    UISystem& m_ui;
    const Display* m_graphics;
    std::vector<WorldRenderer*> m_renderers;
    std::vector<Canvas*> m_canvases;
    std::vector<Camera*> m_cameras;
    std::vector<DrawItem> m_drawItems;
};

}  // namespace engine
