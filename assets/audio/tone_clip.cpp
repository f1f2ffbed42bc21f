/*
 * Wraps tone schedules as audio clips in two ways. An effect's recipe renders the whole schedule
 * on Start, scales it and hands the samples to a generator that repeats them; a tune's recipe
 * starts a ToneStream that makes samples as they are asked for. The recipes stay unchanged by
 * Start, so playing state lives in the generators alone.
 */
#include "assets/audio/tone_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/audio/tone_stream.h"
#include "platform/audio/audio_clip.h"

namespace {

// Plays a finished rendering, over and over.
class RenderedSound : public engine::SoundGenerator {
public:
    explicit RenderedSound(std::vector<float> samples) : m_samples(std::move(samples)) {}

    void Render(std::span<float> out) override {
        // With no samples the loop below would copy nothing and go on to a remainder by zero.
        if (m_samples.empty()) return std::fill(out.begin(), out.end(), 0.0f);
        for (size_t done = 0; done < out.size();) {
            const size_t n = std::min(out.size() - done, m_samples.size() - m_next);
            std::copy_n(m_samples.begin() + long(m_next), n, out.begin() + long(done));
            done += n;
            // Wraps to 0 at the end, so m_next stays a valid index and one call may cross the seam
            // several times: 10 samples fill an `out` of 25 as 10 + 10 + 5.
            m_next = (m_next + n) % m_samples.size();
        }
    }

private:
    std::vector<float> m_samples;
    size_t m_next = 0;
};

class EffectRecipe : public engine::SoundRecipe {
public:
    EffectRecipe(ToneSchedule schedule, float peak) : m_schedule(std::move(schedule)), m_peak(peak) {}

    int64_t frames() const override { return m_schedule.frames(); }
    std::unique_ptr<engine::SoundGenerator> Start() const override {
        std::vector<float> samples = RenderTones(m_schedule);
        float loudest = 0;
        for (float s : samples) loudest = std::max(loudest, std::fabs(s));
        // A silent rendering is left as it is, since scaling it would divide by zero.
        if (loudest > 0)
            for (float& s : samples) s *= m_peak / loudest;
        return std::make_unique<RenderedSound>(std::move(samples));
    }

private:
    ToneSchedule m_schedule;
    float m_peak;
};

class TuneRecipe : public engine::SoundRecipe {
public:
    TuneRecipe(ToneSchedule schedule, float gain) : m_schedule(std::move(schedule)), m_gain(gain) {}

    int64_t frames() const override { return m_schedule.frames(); }
    std::unique_ptr<engine::SoundGenerator> Start() const override {
        return std::make_unique<ToneStream>(m_schedule, m_gain);
    }

private:
    ToneSchedule m_schedule;
    float m_gain;
};

}  // namespace

std::shared_ptr<const engine::AudioClip> MakeEffectClip(std::string name, ToneSchedule schedule, float peak) {
    return std::make_shared<const engine::AudioClip>(
        std::move(name), std::make_shared<const EffectRecipe>(std::move(schedule), peak),
        engine::ClipStorage::Memory);
}

std::shared_ptr<const engine::AudioClip> MakeTuneClip(std::string name, ToneSchedule schedule, float gain) {
    return std::make_shared<const engine::AudioClip>(
        std::move(name), std::make_shared<const TuneRecipe>(std::move(schedule), gain),
        engine::ClipStorage::Stream);
}
