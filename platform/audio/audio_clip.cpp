/*
 * Holds a clip's samples and hands finished synthesis from one thread to others: a memory clip
 * goes from unloaded through loading to loaded, and its samples are given out only in the last
 * state.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/audio/private/pcm16.h"
#include "platform/audio/sound_recipe.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::span<const float> samples)
    : m_name(std::move(name)),
      m_frames(static_cast<int64_t>(samples.size())),
      m_storage(ClipStorage::Memory),
      m_state(State::Loaded),
      m_samples(samples.size()) {
    std::transform(samples.begin(), samples.end(), m_samples.begin(), ToPcm16);
}

// The recipe must not be null. Its length is read before the pointer is moved away because
// m_frames is declared before m_recipe.
AudioClip::AudioClip(std::string name, std::shared_ptr<const SoundRecipe> recipe, ClipStorage storage)
    : m_name(std::move(name)), m_frames(recipe->frames()), m_storage(storage), m_recipe(std::move(recipe)) {}

AudioClip::~AudioClip() = default;

std::span<const int16_t> AudioClip::samples() const {
    if (!loaded()) return {};
    return m_samples;
}

bool AudioClip::ClaimLoad() const {
    if (m_storage != ClipStorage::Memory) return false;
    State expected = State::Unloaded;
    // Of several workers claiming at once, one swaps Unloaded for Loading; the others get false.
    return m_state.compare_exchange_strong(expected, State::Loading, std::memory_order_acq_rel);
}

void AudioClip::FinishLoad(std::vector<int16_t> samples) const {
    assert(m_state.load() == State::Loading && samples.size() == size_t(m_frames));
    m_samples = std::move(samples);
    // Pairs with the acquire in loaded(): a reader that sees Loaded sees the samples too.
    m_state.store(State::Loaded, std::memory_order_release);
}

void AudioClip::AbandonLoad() const {
    m_state.store(State::Unloaded, std::memory_order_release);
}

}  // namespace engine
