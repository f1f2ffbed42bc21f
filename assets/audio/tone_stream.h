#pragma once
#include <span>
#include <vector>

#include "assets/audio/tone_schedule.h"
#include "platform/audio/sound_recipe.h"

/// Renders a schedule piece by piece, the same sound every time through: after its last frame it
/// starts again at its first. In a loop the tones that sound past the end go on over the start, the
/// first time too, as if a pass had gone before, so every pass is alike.
class ToneStream : public engine::SoundGenerator {
public:
    /// The schedule must outlive the stream.
    ToneStream(const ToneSchedule& schedule, float gain);

    void Render(std::span<float> out) override;

private:
    void RenderPiece(std::span<float> piece);

    const ToneSchedule& m_schedule;
    float m_gain;
    std::vector<ToneVoice> m_sounding;
    size_t m_next = 0;       // the next tone of the schedule to start
    int64_t m_position = 0;  // frames into the current pass
};

/// The whole sound, once through.
std::vector<float> RenderTones(const ToneSchedule& schedule, float gain = 1);
