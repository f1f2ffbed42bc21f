/*
 * Creates the channel on first use, taking the mixer from the component's world.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/scene/world.h"

namespace engine {

AudioChannel& AudioSource::channel() {
    if (!m_channel) m_channel = std::make_unique<AudioChannel>(world().Get<Mixer>());
    return *m_channel;
}

}  // namespace engine
