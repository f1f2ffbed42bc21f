#pragma once
#include <memory>

#include "platform/audio/internal/sdl_audio_device.h"

namespace engine {

class AlsaLibrary;

/// SDL's sound output on a Linux desktop, which first asks ALSA whether the machine has a sound card, and
/// keeps ALSA's own error lines off standard error while SDL may call into it.
class DesktopAudioDevice final : public SdlAudioDevice {
public:
    DesktopAudioDevice();
    /// Closes the output before ALSA is let go: SDL may be calling into it until then.
    ~DesktopAudioDevice() override;

    bool Open(Feed feed, void* userdata) override;
    void Close() override;

private:
    std::unique_ptr<AlsaLibrary> m_alsa;  // kept while SDL may call into ALSA
};

}  // namespace engine
