#include "platform/audio/audio_clip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : m_name(std::move(name)), m_samples(std::move(samples)) {}

}  // namespace engine
