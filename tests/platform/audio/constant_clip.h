#pragma once
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

/// A clip holding one value throughout, so a rendered frame tells exactly which voices sound.
inline std::shared_ptr<const engine::AudioClip> ConstantClip(float value, int frames) {
    return std::make_shared<const engine::AudioClip>("constant", std::vector<float>(size_t(frames), value));
}
