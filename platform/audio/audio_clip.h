#pragma once
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A sound in memory: mono float samples in -1..1 at the mixer's rate. Every sound of the game is
/// centred, so one channel halves memory and synthesis time; the mixer plays each frame on both
/// output channels. Clips are immutable and shared as std::shared_ptr<const AudioClip>.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return m_name; }
    int sampleRate() const { return kSampleRate; }
    /// Number of sample frames (one sample each, as the clip is mono).
    int frames() const { return static_cast<int>(m_samples.size()); }
    /// Duration in seconds.
    float length() const { return static_cast<float>(m_samples.size()) / kSampleRate; }
    std::span<const float> samples() const { return m_samples; }

private:
    std::string m_name;
    std::vector<float> m_samples;
};

}  // namespace engine
