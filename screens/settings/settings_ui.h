#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace engine {
class GameObject;
class RectTransform;
struct Sprite;
class UIImage;
class UIText;
}  // namespace engine
class CreditsUI;
class PopupCurve;

/// The settings: the sound switch, the music and effects volumes, the language, full screen where the
/// display can fill it, a calm screen, the credits, and a reset of the progress behind a question. Each
/// choice is saved with the other settings and takes effect at once, and the screen shows the settings
/// as they stand, also when changed elsewhere (the sound button, M, F11). Up and Down (a gamepad's pad)
/// move through the rows, Left and Right change the one in focus, Return presses it, and the back key
/// closes the screen.
class SettingsUI : public engine::Component {
public:
    /// The rows, top down.
    enum class Row { SOUND, MUSIC, EFFECTS, LANGUAGE, FULL_SCREEN, CALM_SCREEN, CREDITS, RESET };
    static constexpr int VOLUME_STEPS = 10;

    // Set in the scene.
    PopupCurve* m_popupCurve = nullptr;
    CreditsUI* m_creditsUI = nullptr;
    /// The rows shown, top down, each with its object; full screen is left out where it cannot be had.
    std::vector<std::pair<Row, engine::GameObject*>> m_rows;
    /// The mark behind the row in focus.
    engine::RectTransform* m_focusTr = nullptr;
    /// A switch's pictures, off and on.
    std::array<const engine::Sprite*, 2> m_switchSprite{};
    engine::UIImage* m_soundSwitch = nullptr;
    engine::UIImage* m_fullScreenSwitch = nullptr;
    engine::UIImage* m_calmScreenSwitch = nullptr;
    /// The music's and the effects' steps, left to right.
    std::array<std::array<engine::UIImage*, VOLUME_STEPS>, 2> m_volumeSteps{};
    engine::UIText* m_languageText = nullptr;

    void ShowSettingsUI();
    /// The rows' buttons by name: SOUND, MUSIC_DOWN, MUSIC_UP, EFFECTS_DOWN, EFFECTS_UP, LANGUAGE_PREVIOUS,
    /// LANGUAGE_NEXT, FULL_SCREEN, CALM_SCREEN, CREDITS, RESET, and CLOSE.
    void OnTouchButton(const std::string& name);
    Row focusedRow() const { return m_rows[size_t(m_focus)].first; }

    /// The language choices in the order the arrows go through them: the system's, then the languages.
    static constexpr std::array<int, 6> LANGUAGE_CHOICES = {-1, 0, 1, 2, 3, 4};
    /// Each language by its own name.
    static constexpr std::array<const char*, 5> LANGUAGE_NAMES = {"English", "한국어", "日本語", "繁體中文",
                                                                  "简体中文"};

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void MoveFocus(int by);
    /// Left (-1) or Right (+1) on a row.
    void Change(Row row, int by);
    /// Return on a row.
    void Press(Row row);
    void ShowLanguage();

    int m_focus = 0;
    int m_shownLanguageChoice = -2;  // none yet
};
