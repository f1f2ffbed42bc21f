#include "manager/sound_btn.h"

#include "manager/game_manager.h"
#include "platform/ui/ui_image.h"

using CustomEnum::GameDataKey;

void SoundBtn::OnEnable() {
    m_isSound = GameManager::Instance().GetData(GameDataKey::SETTING_SOUND) == "1";
    SetSound(m_isSound);
}

void SoundBtn::SetSound(bool isSound) {
    m_isSound = isSound;
    GameManager& manager = GameManager::Instance();
    // Stored first: the front end reads the setting, so the music below must see the new value.
    manager.SetData(GameDataKey::SETTING_SOUND, isSound ? "1" : "0");
    if (m_soundImage) m_soundImage->sprite = m_soundSprite[isSound ? 1 : 0];
    if (isSound) {
        manager.PlayBGM(CustomEnum::BGM::MAIN, true, 0);
    } else {
        manager.StopBGM();
        manager.StopSound();
    }
}

void SoundBtn::OnTouchButton() {
    SetSound(!m_isSound);
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
}
