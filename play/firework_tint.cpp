#include "play/firework_tint.h"

#include <iterator>

#include "platform/core/random.h"
#include "platform/fx/particle_system.h"
#include "platform/runtime/engine.h"

namespace {

constexpr engine::Color kFestive[] = {
    engine::Color::FromBytes(0xFF, 0xD2, 0x3C),  // gold
    engine::Color::FromBytes(0xFF, 0x4F, 0xA8),  // pink
    engine::Color::FromBytes(0x4F, 0xE0, 0xFF),  // cyan
    engine::Color::FromBytes(0x7C, 0xFF, 0x6A),  // green
    engine::Color::FromBytes(0xB4, 0x7C, 0xFF),  // violet
    engine::Color::FromBytes(0xFF, 0x8A, 0x3C),  // orange
    engine::Color::FromBytes(0xFF, 0x5A, 0x5A),  // red
};
constexpr int kFestiveCount = int(std::size(kFestive));

/// From the colour itself to a paler, hotter version of it, so one burst is not flat.
engine::ParticleColorRange Shades(engine::Color c, float pale) {
    return {c, engine::math::Lerp(c, engine::Color::White(), pale)};
}

}  // namespace

void FireworkTint::OnEnable() {
    engine::Random& rng = engine().random();
    int primary = rng.Range(0, kFestiveCount);
    // Any other colour for the accent, so the two always differ.
    int accent = (primary + rng.Range(1, kFestiveCount)) % kFestiveCount;
    if (m_primary) m_primary->SetStartColor(Shades(kFestive[primary], 0.45f));
    if (m_accent) m_accent->SetStartColor(Shades(kFestive[accent], 0.6f));
}
