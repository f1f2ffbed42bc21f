#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

/// A curve of keys with tangents, evaluated by cubic Hermite interpolation between keys and held
/// flat outside them, as animation curves in editors behave.
class AnimationCurve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys) : m_keys(keys) {}

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_keys; }

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

private:
    std::vector<Key> m_keys;
};

}  // namespace engine
