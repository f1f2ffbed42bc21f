#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class SoundRecipe;
class SynthesisWorker;

/// Where a recipe clip's samples live once a mixer needs them.
enum class ClipStorage {
    Memory,  // made whole on first play and kept: effects, short and often overlapping
    Stream,  // made a few chunks ahead of each playing voice and dropped once heard: music
};

/// A mono sound at the mixer's rate. Every sound of the game is centred, so one channel halves memory
/// and synthesis time; the mixer plays each frame on both output channels. Clips are shared as
/// std::shared_ptr<const AudioClip>.
///
/// A clip made from a recipe knows its length at once but has no samples until a mixer that will be
/// heard plays it: a run without sound never synthesises anything.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// A clip of samples in -1..1, ready at once (stored as 16-bit).
    AudioClip(std::string name, std::span<const float> samples);
    AudioClip(std::string name, std::shared_ptr<const SoundRecipe> recipe, ClipStorage storage);
    ~AudioClip();

    const std::string& name() const { return m_name; }
    int sampleRate() const { return kSampleRate; }
    /// Number of sample frames (one sample each, as the clip is mono).
    int frames() const { return static_cast<int>(m_frames); }
    /// Duration in seconds.
    float length() const { return static_cast<float>(m_frames) / kSampleRate; }
    bool streamed() const { return m_storage == ClipStorage::Stream; }
    /// Null for a clip made from samples.
    const std::shared_ptr<const SoundRecipe>& recipe() const { return m_recipe; }

    /// The samples of a memory clip once they are made (any thread); empty before, and always for a
    /// streamed clip.
    std::span<const int16_t> samples() const;
    bool loaded() const { return m_state.load(std::memory_order_acquire) == State::Loaded; }

private:
    friend class SynthesisWorker;
    enum class State { Unloaded, Loading, Loaded };

    // Synthesis: a memory clip is made once, by the first worker that claims it. The samples are
    // written before Loaded is published and never change after, so readers need no lock.
    bool ClaimLoad() const;
    void FinishLoad(std::vector<int16_t> samples) const;
    void AbandonLoad() const;

    std::string m_name;
    int64_t m_frames;
    ClipStorage m_storage;
    std::shared_ptr<const SoundRecipe> m_recipe;
    mutable std::atomic<State> m_state{State::Unloaded};
    mutable std::vector<int16_t> m_samples;
};

}  // namespace engine
