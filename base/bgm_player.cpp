/*
 * Plays one music clip at a time on a single audio source, at once or after a wait. A delayed
 * start is a coroutine that ends in PlayBGM; its handle is kept so that a newer request or StopBGM
 * can cancel it.
 */
#include "base/bgm_player.h"

#include "platform/audio/audio_source.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/runtime/engine.h"

void BgmPlayer::PlayBGM(CustomEnum::BGM bgmIndex, bool isLoop) {
    size_t index = size_t(bgmIndex);
    // Checked before anything is stopped, so a bad index leaves the current music playing.
    if (m_audioClip.empty() || !m_audioSource || index >= m_audioClip.size()) return;
    if (m_audioSource->IsPlaying()) StopBGM();
    m_audioSource->SetLoop(isLoop);
    m_audioSource->SetClip(m_audioClip[index]);
    m_audioSource->Play();
}

void BgmPlayer::PlayBGMDelay(CustomEnum::BGM bgmIndex, bool isLoop, float time) {
    // The newer request replaces the one still waiting; music already sounding plays on during the
    // wait.
    if (m_bgmDelayRoutine) StopCoroutine(m_bgmDelayRoutine);
    m_bgmDelayRoutine = StartCoroutine(CPlayBGMDelay(bgmIndex, isLoop, time));
}

engine::Routine BgmPlayer::CPlayBGMDelay(CustomEnum::BGM bgmIndex, bool isLoop, float time) {
    co_await engine::WaitForSeconds(time);
    PlayBGM(bgmIndex, isLoop);
}

void BgmPlayer::StopBGM() {
    if (m_audioSource) m_audioSource->Stop();
    if (m_bgmDelayRoutine) StopCoroutine(m_bgmDelayRoutine);
}

void BgmPlayer::PauseBGM() {
    if (m_audioSource) m_audioSource->Pause();
}

void BgmPlayer::ResumeBGM() {
    if (m_audioSource) m_audioSource->UnPause();
}

void BgmPlayer::SetVolume(float volume) {
    if (m_audioSource) m_audioSource->SetVolume(volume);
}

std::shared_ptr<const engine::AudioClip> BgmPlayer::GetClip(CustomEnum::BGM bgmIndex) const {
    size_t index = size_t(bgmIndex);
    return index < m_audioClip.size() ? m_audioClip[index] : nullptr;
}

bool BgmPlayer::HasPendingStart() const {
    // Asks the scheduler, because the handle is not cleared when the routine ends.
    return engine().routines().IsRunning(m_bgmDelayRoutine);
}
