#pragma once
#include "platform/core/math.h"

namespace engine {
class Scene;
}

/// The night behind the studio mark, also the logo camera's background.
inline constexpr engine::Color kLogoNight = engine::Color::FromBytes(0x1b, 0x14, 0x3a);

/// The studio logo on a canvas of its own: the mark, and Pello rising from behind it on its timeline.
void BuildLogoScreen(engine::Scene& scene);
