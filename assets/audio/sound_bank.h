#pragma once
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

/// The game's sound effects, indexed by CustomEnum::Sound: recipes, made into samples in memory when
/// a mixer that is heard first plays them.
std::vector<std::shared_ptr<const engine::AudioClip>> MakeSoundEffects();
/// The game's music, indexed by CustomEnum::BGM: recipes, streamed as they play. MAIN loops seamlessly.
std::vector<std::shared_ptr<const engine::AudioClip>> MakeMusic();
