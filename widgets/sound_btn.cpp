/*
 * Keeps the switch's picture in step with the stored sound setting; a tap goes through SetSound,
 * which also applies it.
 */
#include "widgets/sound_btn.h"

#include "base/game_manager.h"
#include "platform/ui/ui_image.h"

bool SoundBtn::StoredIsSound() {
    // Any value other than "1" counts as off.
    return GameManager::Instance().GetData(CustomEnum::GameDataKey::SETTING_SOUND) == "1";
}

void SoundBtn::OnEnable() {
    SetSound(StoredIsSound());
}

void SoundBtn::LateUpdate() {
    // Only the picture is updated here; the setting is not applied again.
    if (const bool stored = StoredIsSound(); stored != m_isSound) Show(stored);
}

void SoundBtn::SetSound(bool isSound) {
    GameManager::Instance().SetSound(isSound);
    Show(isSound);
}

void SoundBtn::Show(bool isSound) {
    m_isSound = isSound;
    if (m_soundImage) m_soundImage->sprite = m_soundSprite[isSound ? 1 : 0];
}

void SoundBtn::OnTouchButton() {
    SetSound(!m_isSound);
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
}
