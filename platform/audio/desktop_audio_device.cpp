#include "platform/audio/internal/desktop_audio_device.h"

#include "platform/audio/private/alsa_library.h"

namespace engine {

DesktopAudioDevice::DesktopAudioDevice() = default;

DesktopAudioDevice::~DesktopAudioDevice() {
    DesktopAudioDevice::Close();
}

bool DesktopAudioDevice::Open(Feed feed, void* userdata) {
    m_alsa = std::make_unique<AlsaLibrary>();
    m_alsa->SilenceErrors();
    // Without a sound card only a sound server can play. SDL would also try ALSA, which finds nothing
    // and then takes a tenth of a second to shut down.
    const char* drivers = m_alsa->FindsNoSoundCard() ? "pulseaudio,pipewire" : nullptr;
    if (OpenThrough(feed, userdata, drivers)) return true;
    m_alsa.reset();
    return false;
}

void DesktopAudioDevice::Close() {
    SdlAudioDevice::Close();
    m_alsa.reset();
}

}  // namespace engine
