#pragma once
#include <array>

#include "platform/scene/component.h"

namespace engine {
class Camera;
}

/// Keeps the night sky behind the view. The backdrop sinks at a fraction of the view's climb, so
/// the horizon drops slowly away and the moon comes by, and the star field repeats above it for as
/// high as a run goes. The sky scales with the view, so a zoomed-out view still sees no edge.
class SkyScroll : public engine::Component {
public:
    /// How far the backdrop sinks for each unit the view climbs.
    static constexpr float PARALLAX = 0.2f;

    engine::Camera* m_camera = nullptr;               // set in the scene
    engine::Transform* m_backdrop = nullptr;          // pivot at its bottom; set in the scene
    std::array<engine::Transform*, 2> m_starTiles{};  // pivots at their bottoms; set in the scene
    float m_backdropHeight = 0;                       // world units; set in the scene
    float m_starTileHeight = 0;                       // world units, at least the view's; set in the scene

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float m_startY = 0;
    float m_widthScale = 1;  // how much wider than the reference the view is, if at all
};
