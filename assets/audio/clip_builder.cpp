/*
 * Normalises in two passes, first finding the largest magnitude, then scaling the samples in place
 * before moving them into the clip.
 */
#include "assets/audio/clip_builder.h"

#include <cmath>
#include <utility>

#include "platform/audio/audio_clip.h"

std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, std::vector<float> samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silent or empty input skips scaling, avoiding division by zero.
    if (loudest > 0)
        for (float& s : samples) s *= peak / loudest;
    return std::make_shared<const engine::AudioClip>(std::move(name), std::move(samples));
}
