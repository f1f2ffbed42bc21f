#pragma once
#include <atomic>
#include <future>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_recipe.h"

/// A recipe of a known sequence, counting how often synthesis started: frame i of every pass is
/// Level(i), never zero and exact in 16 bits, so a rendered frame tells which frame of the clip it is.
/// With a gate, synthesis waits until the gate opens: it takes as long as the test wants.
class RampRecipe : public engine::SoundRecipe {
public:
    explicit RampRecipe(int64_t frames, std::shared_future<void> gate = {})
        : m_frames(frames), m_gate(std::move(gate)) {}

    static float Level(int64_t frame) { return float(1 + frame % 1024) / 4096.0f; }

    int64_t frames() const override { return m_frames; }
    std::unique_ptr<engine::SoundGenerator> Start() const override {
        ++m_starts;
        if (m_gate.valid()) m_gate.wait();
        return std::make_unique<Generator>(m_frames);
    }
    int starts() const { return m_starts; }

private:
    class Generator : public engine::SoundGenerator {
    public:
        explicit Generator(int64_t frames) : m_frames(frames) {}
        void Render(std::span<float> out) override {
            for (float& s : out) {
                s = Level(m_next);
                m_next = (m_next + 1) % m_frames;
            }
        }

    private:
        int64_t m_frames;
        int64_t m_next = 0;
    };

    int64_t m_frames;
    std::shared_future<void> m_gate;
    mutable std::atomic<int> m_starts{0};
};

inline std::shared_ptr<const engine::AudioClip> RecipeClip(std::shared_ptr<const engine::SoundRecipe> recipe,
                                                           engine::ClipStorage storage) {
    return std::make_shared<const engine::AudioClip>("recipe", std::move(recipe), storage);
}
