#pragma once
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

/// The game's sound effects, synthesised from recipes, indexed by CustomEnum::Sound.
std::vector<std::shared_ptr<const engine::AudioClip>> MakeSoundEffects();
/// The game's music, synthesised from recipes, indexed by CustomEnum::BGM. MAIN loops seamlessly.
std::vector<std::shared_ptr<const engine::AudioClip>> MakeMusic();
