/*
 * Turns taps and keys into changes of the settings and paints the settings as they stand. Both
 * ways in meet in `OnTouchButton`: a tap brings its button's name, while `Update` turns a key into
 * a button name through `Change` or `Press`. The values live in GameManager and the display, not
 * here; `LateUpdate` reads them back every frame, so no branch that changes a setting has to
 * repaint anything. What this class keeps is the focused row, an index into `m_rows`, and the
 * language last written. The rows, pictures and popup must be set before the first update.
 */
#include "screens/settings/settings_ui.h"

#include <algorithm>

#include "base/alert_manager.h"
#include "base/game_manager.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/credits/credits_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_text_label.h"

using Row = SettingsUI::Row;

namespace {

constexpr engine::Color kStepLit = screen_kit::kTitleGold;
constexpr engine::Color kStepDark = engine::Color::FromBytes(0x1A, 0x0C, 0x3A, 0xC0);
// Lit steps of a volume that is not heard, the sound being off.
constexpr engine::Color kStepMuted = engine::Color::FromBytes(0x8A, 0x7A, 0xA8);

// Each row's buttons by name, and the row they belong to.
struct Button {
    std::string_view name;
    Row row;
};
// Lets a tap move the focus to its row. The names must match those the buttons were made with and
// the branches in `OnTouchButton`. CLOSE belongs to no row, so it has no entry and leaves the
// focus where it was.
constexpr Button kButtons[] = {
    {"SOUND", Row::SOUND},
    {"MUSIC_DOWN", Row::MUSIC},
    {"MUSIC_UP", Row::MUSIC},
    {"EFFECTS_DOWN", Row::EFFECTS},
    {"EFFECTS_UP", Row::EFFECTS},
    {"LANGUAGE_PREVIOUS", Row::LANGUAGE},
    {"LANGUAGE_NEXT", Row::LANGUAGE},
    {"FULL_SCREEN", Row::FULL_SCREEN},
    {"CALM_SCREEN", Row::CALM_SCREEN},
    {"CREDITS", Row::CREDITS},
    {"RESET", Row::RESET},
};

// Steps through the choices in a ring. From 4, the last, one step forward gives index 6 % 6 = 0,
// the system's choice -1; from -1, one step back gives index 5, language 4.
int NextLanguageChoice(int choice, int by) {
    const auto& choices = SettingsUI::LANGUAGE_CHOICES;
    const auto at = std::find(choices.begin(), choices.end(), choice);
    // A stored choice that is not in the list counts as the first one, so the arrows still lead to
    // a valid choice.
    const int index = at == choices.end() ? 0 : int(at - choices.begin());
    const int count = int(choices.size());
    // In C++ the remainder of a negative number is negative: -1 % 6 is -1. Adding `count` and
    // taking the remainder again brings it to 5.
    return choices[size_t(((index + by) % count + count) % count)];
}

}  // namespace

// The layer hides itself at the start and waits for `ShowSettingsUI`.
void SettingsUI::Start() {
    gameObject().SetActive(false);
}

// Each opening starts at the top row. The layer is made active before the popup inside it is told
// to show.
void SettingsUI::ShowSettingsUI() {
    m_focus = 0;
    gameObject().SetActive(true);
    m_popupCurve->ShowPopup();
}

// The one place where a press takes effect, for taps and keys alike. An unknown name clicks and
// changes nothing.
void SettingsUI::OnTouchButton(const std::string& name) {
    GameManager& manager = GameManager::Instance();
    // The sound switch clicks once it is on, so that turning it off is silent; everything else clicks
    // first, and a change of the effects' volume is heard at the new level, as the volume applies to what
    // already sounds.
    if (name != "SOUND") manager.PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    // Goes by the rows really built, so the index fits whether or not the full screen row is
    // there.
    for (size_t i = 0; i < m_rows.size(); ++i)
        for (const Button& button : kButtons)
            if (button.name == name && button.row == m_rows[i].first) m_focus = int(i);
    constexpr int step = GameManager::VOLUME_STEP;
    if (name == "CLOSE") {
        m_popupCurve->ClosePopup();
    } else if (name == "SOUND") {
        manager.SetSound(!manager.SoundOn());
        manager.PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    } else if (name == "MUSIC_DOWN" || name == "MUSIC_UP") {
        // Held within 0 to 100, so a press at either end leaves the volume where it is, though it
        // still clicks.
        manager.SetMusicVolume(
            std::clamp(manager.GetMusicVolume() + (name == "MUSIC_UP" ? step : -step), 0, 100));
    } else if (name == "EFFECTS_DOWN" || name == "EFFECTS_UP") {
        manager.SetEffectsVolume(
            std::clamp(manager.GetEffectsVolume() + (name == "EFFECTS_UP" ? step : -step), 0, 100));
    } else if (name == "LANGUAGE_PREVIOUS" || name == "LANGUAGE_NEXT") {
        manager.SetLanguageChoice(
            NextLanguageChoice(manager.GetLanguageChoice(), name == "LANGUAGE_NEXT" ? 1 : -1));
        // After the choice is stored, as the labels are to be written again in the new language.
        ScreenTextLabel::RelabelAll(engine().scenes());
    } else if (name == "FULL_SCREEN") {
        engine::Display& display = engine().graphics();
        // Flips what the display reports now, so it is right even if full screen was changed by
        // other means.
        display.SetFullscreen(!display.isFullscreen());
    } else if (name == "CALM_SCREEN") {
        manager.SetCalmScreen(!manager.IsCalmScreen());
    } else if (name == "CREDITS") {
        m_creditsUI->ShowCreditsUI();
    } else if (name == "RESET") {
        // Nothing is lost before a deliberate Yes: "no", the back key and Return alone keep it all.
        AlertManager::Instance().ShowMessage(
            "RESET_PROGRESS",
            manager.GetScreenText("reset_progress_question",
                                  manager.GetData(CustomEnum::GameDataKey::BEST_SCORE)),
            AlertManager::AlertType::YES_OR_NO, [] { GameManager::Instance().ResetProgress(); });
    }
}

void SettingsUI::Update() {
    // The credits over this screen take the keys while they are open.
    if (m_creditsUI && m_creditsUI->gameObject().activeSelf()) return;
    engine::Input& input = engine().input();
    // The focus moves before the other keys are read, so Down and Right in the same frame change
    // the newly focused row.
    if (input.GetKeyDown(engine::Key::Up)) MoveFocus(-1);
    if (input.GetKeyDown(engine::Key::Down)) MoveFocus(1);
    if (input.GetKeyDown(engine::Key::Left)) Change(focusedRow(), -1);
    if (input.GetKeyDown(engine::Key::Right)) Change(focusedRow(), 1);
    // One test for both keys, so Return and Space together press a switch once and do not flip it
    // back.
    if (input.GetKeyDown(engine::Key::Return) || input.GetKeyDown(engine::Key::Space)) Press(focusedRow());
    // The screen holds the keys while it is open: the pause key must not resume a run under it.
    for (engine::Key key : {engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right,
                            engine::Key::Return, engine::Key::Space, engine::Key::P})
        input.ConsumeKeyDown(key);
}

// Stops at the first and last row without wrapping. The list must hold at least one row:
// `std::clamp` does not allow an upper bound of -1 below a lower bound of 0.
void SettingsUI::MoveFocus(int by) {
    m_focus = std::clamp(m_focus + by, 0, int(m_rows.size()) - 1);
}

// For a switch, Left means off and Right means on, unlike a tap, which flips it.
void SettingsUI::Change(Row row, int by) {
    GameManager& manager = GameManager::Instance();
    switch (row) {
        case Row::SOUND:
            // Pressed only when the state differs: with the sound on, Right compares true with
            // true and does nothing, without even a click. The other two switches work the same
            // way.
            if (manager.SoundOn() != (by > 0)) OnTouchButton("SOUND");
            break;
        case Row::MUSIC:
            OnTouchButton(by > 0 ? "MUSIC_UP" : "MUSIC_DOWN");
            break;
        case Row::EFFECTS:
            OnTouchButton(by > 0 ? "EFFECTS_UP" : "EFFECTS_DOWN");
            break;
        case Row::LANGUAGE:
            OnTouchButton(by > 0 ? "LANGUAGE_NEXT" : "LANGUAGE_PREVIOUS");
            break;
        case Row::FULL_SCREEN:
            if (engine().graphics().isFullscreen() != (by > 0)) OnTouchButton("FULL_SCREEN");
            break;
        case Row::CALM_SCREEN:
            if (manager.IsCalmScreen() != (by > 0)) OnTouchButton("CALM_SCREEN");
            break;
        case Row::CREDITS:
        case Row::RESET:
            break;  // buttons, not values
    }
}

void SettingsUI::Press(Row row) {
    switch (row) {
        case Row::SOUND:
            OnTouchButton("SOUND");
            break;
        case Row::LANGUAGE:
            // Return goes forward only, but as the choices form a ring it still reaches each of
            // them.
            OnTouchButton("LANGUAGE_NEXT");
            break;
        case Row::FULL_SCREEN:
            OnTouchButton("FULL_SCREEN");
            break;
        case Row::CALM_SCREEN:
            OnTouchButton("CALM_SCREEN");
            break;
        case Row::CREDITS:
            OnTouchButton("CREDITS");
            break;
        case Row::RESET:
            OnTouchButton("RESET");
            break;
        case Row::MUSIC:
        case Row::EFFECTS:
            break;  // a volume changes with Left and Right
    }
}

// Paints from the current values every frame, whoever changed them.
void SettingsUI::LateUpdate() {
    GameManager& manager = GameManager::Instance();
    const bool soundOn = manager.SoundOn();
    m_soundSwitch->sprite = m_switchSprite[soundOn ? 1 : 0];
    // Null where the display cannot fill the screen, as that row is then not built.
    if (m_fullScreenSwitch)
        m_fullScreenSwitch->sprite = m_switchSprite[engine().graphics().isFullscreen() ? 1 : 0];
    m_calmScreenSwitch->sprite = m_switchSprite[manager.IsCalmScreen() ? 1 : 0];
    // Music, then effects: the order of the channels in `m_volumeSteps`.
    const std::array<int, 2> volumes = {manager.GetMusicVolume(), manager.GetEffectsVolume()};
    for (size_t channel = 0; channel < volumes.size(); ++channel)
        for (int step = 0; step < VOLUME_STEPS; ++step) {
            // Whole steps only, the division rounding down: a volume worth three steps lights
            // steps 0, 1 and 2, and zero lights none.
            const bool lit = step < volumes[channel] / GameManager::VOLUME_STEP;
            // Unlit steps are dark whether the sound is on or off; only lit ones turn to the muted
            // colour, so the level can still be read.
            m_volumeSteps[channel][size_t(step)]->color = !lit ? kStepDark : soundOn ? kStepLit : kStepMuted;
        }
    ShowLanguage();
    // The mark and the rows are children of the same panel, so a row's position can be copied as
    // it is. The focus must index an existing row.
    m_focusTr->anchoredPosition = engine::ui::Rect(*m_rows[size_t(m_focus)].second).anchoredPosition;
}

void SettingsUI::ShowLanguage() {
    GameManager& manager = GameManager::Instance();
    const int choice = manager.GetLanguageChoice();
    // Writes the text only when the choice has changed. The starting value -2 is no choice at all,
    // so the first call always writes.
    if (choice == m_shownLanguageChoice) return;
    m_shownLanguageChoice = choice;
    // The system's choice, -1, has a translated text; the others index the names directly, so 1
    // shows the second name. A choice added to the list needs its name at the same index.
    m_languageText->SetText(choice < 0 ? manager.GetScreenText("language_system")
                                       : LANGUAGE_NAMES[size_t(choice)]);
}
