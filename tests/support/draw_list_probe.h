#pragma once
#include <vector>

#include "platform/render/draw_list.h"

namespace test_support {

/// Centres of the quads of a frame's draw list, in device pixels (y down): where each sprite landed.
inline std::vector<engine::Vector2> QuadCentres(const engine::DrawList& list) {
    std::vector<engine::Vector2> centres;
    const auto& v = list.vertices();
    for (size_t i = 0; i + 6 <= v.size(); i += 6) {
        float x = 0, y = 0;
        for (size_t k = i; k < i + 6; ++k) x += v[k].x, y += v[k].y;
        centres.push_back({x / 6, y / 6});
    }
    return centres;
}

}  // namespace test_support
