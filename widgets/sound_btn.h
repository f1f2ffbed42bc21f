#pragma once
#include <array>

#include "platform/scene/component.h"

namespace engine {
struct Sprite;
class UIImage;
}  // namespace engine

/// The home screen's sound switch: turns the stored sound setting on and off and shows its state,
/// also when the setting was switched elsewhere (the M key).
class SoundBtn : public engine::Component {
public:
    /// 0 shows sound off, 1 sound on; set in the scene.
    std::array<const engine::Sprite*, 2> m_soundSprite{};
    engine::UIImage* m_soundImage = nullptr;  // set in the scene
    bool m_isSound = true;

    /// Stores the setting, shows it and starts the main music or silences the game.
    void SetSound(bool isSound);
    void OnTouchButton();

protected:
    /// Every time the button becomes active it re-applies the stored setting.
    void OnEnable() override;
    /// Shows a setting that changed since the last frame.
    void LateUpdate() override;

private:
    static bool StoredIsSound();
    void Show(bool isSound);
};
