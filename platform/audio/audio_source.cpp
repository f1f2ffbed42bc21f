/*
 * Creates the component's channel on the engine's mixer at first use.
 */
#include "platform/audio/audio_source.h"

#include "platform/runtime/engine.h"

namespace engine {

AudioChannel& AudioSource::channel() {
    if (!m_channel) m_channel = std::make_unique<AudioChannel>(engine().audio());
    return *m_channel;
}

}  // namespace engine
