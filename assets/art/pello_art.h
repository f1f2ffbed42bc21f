#pragma once
#include "platform/core/image.h"
#include "platform/core/math.h"

// Pello in parts for the skeletal rig, and composed whole. Positions here are reference pixels with
// y up, the way the rig and the world count them.
namespace art {

/// Where the parts meet, relative to the torso's pivot (the middle of the hips). Each part's pivot is
/// its joint, so a part placed at its joint with no rotation stands Pello up in his idle pose. Draw them
/// back to front: legs, torso, arms, head.
struct PelloRig {
    static constexpr engine::Vector2 kNeck{0, 32};
    static constexpr engine::Vector2 kShoulderLeft{-16, 27};
    static constexpr engine::Vector2 kShoulderRight{16, 27};
    static constexpr engine::Vector2 kHipLeft{-8, 2};
    static constexpr engine::Vector2 kHipRight{8, 2};
    /// Height of the torso's pivot above the soles when standing.
    static constexpr float kPelvisHeight = 38;
    /// Standing height, soles to the tip of the turban's plume.
    static constexpr float kStandingHeight = 133;
};

/// A part's picture: its size and its pivot (fractions of the picture, x from the left, y from the
/// bottom), derived from the part's box in figure space.
struct PelloPartFrame {
    float left, bottom;  // the picture's lower-left corner in figure space (soles at y 0)
    int width, height;
    engine::Vector2 joint;  // the pivot in figure space
    constexpr engine::Vector2 Pivot() const {
        return {(joint.x - left) / float(width), (joint.y - bottom) / float(height)};
    }
};

inline constexpr PelloPartFrame kPelloTorsoFrame{-26, 20, 52, 58, {0, 38}};
inline constexpr PelloPartFrame kPelloHeadFrame{-31, 64, 62, 76, {0, 70}};  // up to the plume's tip
inline constexpr PelloPartFrame kPelloArmLeftFrame{-36, 30, 30, 46, {-16, 65}};
inline constexpr PelloPartFrame kPelloArmRightFrame{6, 30, 30, 46, {16, 65}};
inline constexpr PelloPartFrame kPelloLegLeftFrame{-31, -4, 36, 50, {-8, 40}};
inline constexpr PelloPartFrame kPelloLegRightFrame{-5, -4, 36, 50, {8, 40}};
inline constexpr PelloPartFrame kPelloFullFrame{-40, -6, 80, 146, {0, 0}};

/// Vest, shirt and sash.
engine::Image MakePelloTorso();
/// Face and turban with its jewel.
engine::Image MakePelloHead();
/// Arms and legs, "left" meaning on the viewer's left.
engine::Image MakePelloArmLeft();
engine::Image MakePelloArmRight();
engine::Image MakePelloLegLeft();
engine::Image MakePelloLegRight();
/// The whole figure in his idle pose, soles at the pivot.
engine::Image MakePelloFull();

}  // namespace art
