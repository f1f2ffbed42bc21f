#pragma once
#include <initializer_list>
#include <vector>

#include "platform/core/math.h"

namespace engine {

/// Colour (alpha included) by keys over 0..1, blended linearly between keys and held flat
/// outside them. An empty gradient is white, so it leaves what it multiplies unchanged.
class ColorGradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };
    ColorGradient() = default;
    /// Keys in any order; they are kept sorted by time.
    ColorGradient(std::initializer_list<Key> keys);

    Color Evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

}  // namespace engine
