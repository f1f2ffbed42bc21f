#pragma once
#include <array>

#include "platform/core/animation_curve.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// Moves the play view: after each landing it glides up until Pello stands two units above the
/// bottom edge, and never down. Three trigger boxes ride along with it: one on the bottom edge that
/// catches a fall out of the view, and one just beyond each side edge for Pello thrown off by a mad
/// carpet. It also offers a game-over framing that zooms out and rises along a curve.
class PlayCamera : public engine::Component {
public:
    /// Follow speed, units per second.
    static constexpr float MOVE_SPEED = 8.0f;
    /// The view's half-height once the game-over framing has zoomed out.
    static constexpr float GAME_OVER_SIZE = 9.8f;

    // Set in the scene.
    engine::Camera* m_camera = nullptr;
    /// Seconds since the framing began to a blend factor rising from 0 at 0 s to 1 at 1 s.
    engine::AnimationCurve m_animCurve;
    /// The bottom box, the left side box and the right side box.
    std::array<engine::Transform*, 3> m_gameOverTr{};

    /// Follows Pello's landing at world height `targetY`, unless the view is already above it.
    void SetMove(float targetY);
    /// Starts the game-over framing: the view zooms out and its centre settles at `targetY` plus the
    /// reference view's height.
    void SetGameOver(float targetY);
    /// The game-over framing that keeps the view's top edge and shows the climb below it.
    void FrameTheClimb();

    bool isMove() const { return m_isMove; }
    bool isGameover() const { return m_isGameover; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* m_tr = nullptr;
    bool m_isMove = false;
    bool m_isGameover = false;
    float m_targetY = 0;
    float m_timer = 0;
    engine::Vector3 m_initPos;
};
