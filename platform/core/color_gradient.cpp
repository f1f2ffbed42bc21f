/*
 * Sorts colour keys by time, then blends the two around the requested time.
 */
#include "platform/core/color_gradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::initializer_list<Key> keys) : m_keys(keys) {
    // Stability keeps keys of equal time in the given order. Two inner keys at 0.5 make a hard
    // step: the first colour at 0.5, the second just after.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const {
    if (m_keys.empty()) return Color::White();
    if (t <= m_keys.front().time) return m_keys.front().color;
    size_t i = 1;
    while (i < m_keys.size() && m_keys[i].time < t) ++i;
    if (i == m_keys.size()) return m_keys.back().color;
    const Key& a = m_keys[i - 1];
    const Key& b = m_keys[i];
    float span = b.time - a.time;
    return span > 0 ? math::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
}

}  // namespace engine
