/*
 * Forwards each request to the mixer under the channel's own id, by which the mixer finds its
 * voices. The loop flag and volume are also kept here, because Start needs them for sounds begun
 * later.
 */
#include "platform/audio/audio_channel.h"

#include <algorithm>
#include <utility>

#include "platform/audio/mixer.h"

namespace engine {

AudioChannel::AudioChannel(Mixer& mixer) : m_mixer(&mixer), m_id(mixer.NewChannelId()) {}

AudioChannel::~AudioChannel() {
    m_mixer->Stop(m_id, false);
}

void AudioChannel::SetClip(std::shared_ptr<const AudioClip> clip) {
    m_mixer->Stop(m_id, true);
    m_clip = std::move(clip);
}

void AudioChannel::SetLoop(bool loop) {
    m_loop = loop;
    m_mixer->SetLoop(m_id, loop);
}

void AudioChannel::SetVolume(float volume) {
    // Out of range values are clamped, so 1.5 plays and reads back as 1.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    m_mixer->SetVolume(m_id, m_volume);
}

void AudioChannel::Play() {
    m_mixer->Start(m_id, m_clip, false, m_loop, m_volume);
}

void AudioChannel::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
    // One-shots ignore m_loop but share the channel's volume.
    m_mixer->Start(m_id, clip, true, false, m_volume);
}

void AudioChannel::Stop() {
    m_mixer->Stop(m_id, false);
}

void AudioChannel::Pause() {
    m_mixer->SetPaused(m_id, true);
}

void AudioChannel::UnPause() {
    m_mixer->SetPaused(m_id, false);
}

bool AudioChannel::IsPlaying() const {
    return m_mixer->IsPlaying(m_id);
}

}  // namespace engine
