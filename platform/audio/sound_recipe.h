#pragma once
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

/// Makes a clip's samples in order. The mixer's synthesis thread runs it: a memory clip's samples all
/// at once when the clip is first played, a streamed clip's a chunk at a time ahead of where it plays.
class SoundGenerator {
public:
    virtual ~SoundGenerator() = default;
    /// Writes the next `out.size()` mono samples in -1..1. After the clip's last frame it goes on with
    /// its first, so a looped clip plays on without a seam.
    virtual void Render(std::span<float> out) = 0;
};

/// How a clip's sound is made, so that no sample is made before a mixer will play it. Immutable and
/// used from the synthesis thread: a generator started from it must not outlive it.
class SoundRecipe {
public:
    virtual ~SoundRecipe() = default;
    /// The clip's length in frames at AudioClip::kSampleRate, known without making a sample.
    virtual int64_t frames() const = 0;
    virtual std::unique_ptr<SoundGenerator> Start() const = 0;
};

}  // namespace engine
