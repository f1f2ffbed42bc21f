/*
 * Sends effect requests to one audio source: one-shots go straight to it, a loop becomes its clip,
 * and the other calls act on the source as a whole or do nothing while none is set.
 */
#include "base/sound_player.h"

#include "platform/audio/audio_source.h"

void SoundPlayer::PlaySound(CustomEnum::Sound soundIndex, bool isLoop) {
    size_t index = size_t(soundIndex);
    if (m_audioClip.empty() || !m_audioSource || index >= m_audioClip.size()) return;
    if (!isLoop) {
        m_audioSource->PlayOneShot(m_audioClip[index]);
        return;
    }
    // Starting a loop ends the previous one, as the source holds one clip.
    if (m_audioSource->IsPlaying()) m_audioSource->Stop();
    m_audioSource->SetLoop(true);
    m_audioSource->SetClip(m_audioClip[index]);
    m_audioSource->Play();
}

void SoundPlayer::StopSound() {
    if (m_audioSource) m_audioSource->Stop();
}

void SoundPlayer::PauseSound() {
    if (m_audioSource) m_audioSource->Pause();
}

void SoundPlayer::ResumeSound() {
    if (m_audioSource) m_audioSource->UnPause();
}

void SoundPlayer::SetVolume(float volume) {
    if (m_audioSource) m_audioSource->SetVolume(volume);
}
