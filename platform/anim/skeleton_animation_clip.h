#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

/// How a value travels from one key to the next.
enum class Ease {
    Linear,
    Step,  // holds the key's value until the next key
    In,    // starts slowly
    Out,   // ends slowly
    InOut  // starts and ends slowly
};

/// `ease` shapes the way from this key to the next one.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};
using FloatKey = Keyframe<float>;
using Vector2Key = Keyframe<Vector2>;
using ColorKey = Keyframe<Color>;

struct VisibilityKey {
    float time = 0;
    bool visible = true;
};

/// A bone's keys: translate is added to the setup position, rotate to the setup rotation
/// (degrees), and scale multiplies the setup scale.
struct BoneTimeline {
    int bone = 0;
    std::vector<Vector2Key> translate{};
    std::vector<FloatKey> rotate{};
    std::vector<Vector2Key> scale{};
};

/// A slot's keys: colour multiplies the setup colour; visibility replaces the setup visibility.
struct SlotTimeline {
    int slot = 0;
    std::vector<ColorKey> color{};
    std::vector<VisibilityKey> visible{};
};

/// A named moment of the timeline; playing past it calls the animation's event callback.
struct TimelineEvent {
    float time = 0;
    std::string name{};
};

/// One named animation of a skeleton. Keys are sorted by time; before the first key a timeline
/// holds the first value and after the last the last value. Events are sorted by time.
struct SkeletonAnimationClip {
    std::string name{};
    float duration = 0;
    std::vector<BoneTimeline> bones{};
    std::vector<SlotTimeline> slots{};
    std::vector<TimelineEvent> events{};
};

/// The eased fraction of the way between two keys, for a linear fraction `s` in 0..1.
float ApplyEase(Ease ease, float s);
/// A timeline's value at `time`; `none` when it has no keys.
float Sample(const std::vector<FloatKey>& keys, float time, float none);
Vector2 Sample(const std::vector<Vector2Key>& keys, float time, Vector2 none);
Color Sample(const std::vector<ColorKey>& keys, float time, Color none);
bool Sample(const std::vector<VisibilityKey>& keys, float time, bool none);

}  // namespace engine
