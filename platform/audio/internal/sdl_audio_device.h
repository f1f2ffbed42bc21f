#pragma once
#include <cstdint>

#include "platform/audio/audio_device.h"

namespace engine {

/// The sound output through SDL's audio subsystem.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;

    bool Open(Feed feed, void* userdata) override { return OpenThrough(feed, userdata, nullptr); }
    void Start() override;
    void Close() override;
    bool isOpen() const override { return m_id != 0; }
    bool audible() const override { return m_audible; }

protected:
    /// Opens as Open does, with SDL trying only `drivers` (SDL's names, comma-separated; every driver
    /// when null). A driver named in SDL_AUDIODRIVER still wins.
    bool OpenThrough(Feed feed, void* userdata, const char* drivers);

private:
    static void Callback(void* self, uint8_t* stream, int bytes);
    static bool NoDevice();

    Feed m_feed = nullptr;
    void* m_userdata = nullptr;
    uint32_t m_id = 0;  // SDL_AudioDeviceID; 0 when closed
    bool m_audible = false;
};

}  // namespace engine
