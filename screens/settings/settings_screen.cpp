/*
 * Builds the settings popup out of rows on one panel and hands SettingsUI the pointers it paints
 * and moves. Each row is entered in `m_rows` as it is made, and the length of that list places the
 * next row, so the order of the calls is both the order on screen and the order in which the keys
 * move. The buttons share one `press` handler that passes their name to
 * `SettingsUI::OnTouchButton`, so a name given here must be one that method knows. The pictures
 * and texts made here are starting values: SettingsUI shows the real settings from its own
 * `LateUpdate`.
 */
#include "screens/settings/settings_screen.h"

#include <string>

#include "assets/art/art.h"
#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/credits/credits_screen.h"
#include "screens/settings/settings_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;
using Row = SettingsUI::Row;

namespace {

// Replaces the panel picture's own size. Heights inside the panel count from its middle, so they
// run from 470 down to -470.
constexpr engine::Vector2 kPanelSize{580, 940};
constexpr engine::Vector2 kRowSize{500, 80};
constexpr float kFirstRowY = 312;
// Six more than a row's height of 80, which leaves a narrow gap between neighbours.
constexpr float kRowPitch = 86;
// The controls take the row's right half, from its middle out: a stepper's buttons at either end.
constexpr float kLessX = 20, kMoreX = 222;
constexpr float kStepperScale = 0.5f;

/// A row with its label on the left; `labelY` lifts the label over a note beneath it.
engine::GameObject& MakeRow(engine::GameObject& panel, SettingsUI& settings, Row row, const char* name,
                            const char* label, float labelY = 0) {
    // Read before this row is added, so the first row lands at 312, the second at 312 - 86 = 226
    // and the third at 140. A row that is left out leaves no gap.
    const float y = kFirstRowY - kRowPitch * float(settings.m_rows.size());
    engine::GameObject& node = ui::MakeNode(panel, name, {.position = {0, y}, .size = kRowSize});
    MakeLabel(node, "Label",
              {.text = Text(label),
               .fontSize = 30,
               .anchor = {0, 0.5f},
               .position = {115, labelY},
               .size = {220, 48},
               .align = engine::TextAlign::Left,
               .minFontSize = 18});
    // The position in this list is the row's focus index, and the next call of MakeRow counts on
    // the entry being there.
    settings.m_rows.emplace_back(row, &node);
    return node;
}

// Returns the button's own picture, because SettingsUI shows on and off by swapping that sprite.
// The off picture is only what it starts with.
engine::UIImage& MakeSwitch(engine::GameObject& row, const char* name, const OnClick& press) {
    engine::UIButton& button =
        ui::MakeButton(row, name, {.sprite = Art(ArtId::ToggleOff), .position = {185, 0}, .onClick = press});
    return *button.gameObject().GetComponent<engine::UIImage>();
}

// Joins the parts into the names SettingsUI listens for: "MUSIC" with "DOWN" and "UP" gives
// "MUSIC_DOWN" and "MUSIC_UP". A new stepper needs both names in `kButtons` and in
// `OnTouchButton`.
void MakeStepper(engine::GameObject& row, const std::string& name, const char* less, const char* more,
                 const OnClick& press) {
    ui::MakeButton(row, name + "_" + less,
                   {.sprite = Art(ArtId::ButtonMinus),
                    .position = {kLessX, 0},
                    .scale = kStepperScale,
                    .onClick = press});
    ui::MakeButton(row, name + "_" + more,
                   {.sprite = Art(ArtId::ButtonPlus),
                    .position = {kMoreX, 0},
                    .scale = kStepperScale,
                    .onClick = press});
}

// `channel` is 0 for music and 1 for the effects, the same order in which `SettingsUI::LateUpdate`
// lists the two volumes. Swapping them would light the wrong row.
void MakeVolume(engine::GameObject& row, SettingsUI& settings, size_t channel, const std::string& name,
                const OnClick& press) {
    MakeStepper(row, name, "DOWN", "UP", press);
    for (int step = 0; step < SettingsUI::VOLUME_STEPS; ++step) {
        // Ten steps, 14 pixels apart, run from 58 to 58 + 14 * 9 = 184, which keeps them between
        // the buttons at 20 and 222.
        engine::UIImage& image = ui::MakeImage(
            row, "Step",
            {.sprite = Art(ArtId::VolumeStep), .position = {58 + 14.0f * float(step), 0}, .scale = 0.8f});
        // The steps only show the level; the buttons beside them change it.
        image.raycastTarget = false;
        settings.m_volumeSteps[channel][size_t(step)] = &image;
    }
}

// Uses the stepper's places and scale but arrows for pictures, so it makes its own buttons. The
// choice is centred at 121, halfway between 20 and 222.
void MakeLanguage(engine::GameObject& row, SettingsUI& settings, const OnClick& press) {
    ui::MakeButton(row, "LANGUAGE_PREVIOUS",
                   {.sprite = Art(ArtId::ButtonLeft),
                    .position = {kLessX, 0},
                    .scale = kStepperScale,
                    .onClick = press});
    ui::MakeButton(row, "LANGUAGE_NEXT",
                   {.sprite = Art(ArtId::ButtonRight),
                    .position = {kMoreX, 0},
                    .scale = kStepperScale,
                    .onClick = press});
    // Written by the screen as it shows the choice.
    settings.m_languageText = &MakeLabel(
        row, "Choice",
        {.fontSize = 24, .position = {121, 0}, .size = {140, 44}, .color = kTitleGold, .minFontSize = 14});
}

// Here the button itself is the row's object, so the focus mark goes to the button's own position.
// The caller gives `y`, as these rows stand further apart than the pitch used by MakeRow.
engine::GameObject& MakeButtonRow(engine::GameObject& panel, SettingsUI& settings, Row row, const char* name,
                                  const char* caption, ArtId sprite, float y, const OnClick& press) {
    engine::UIButton& button =
        MakePillButton(panel, name, Text(caption),
                       {.sprite = Art(sprite), .position = {0, y}, .scale = 0.75f, .onClick = press});
    settings.m_rows.emplace_back(row, &button.gameObject());
    return button.gameObject();
}

}  // namespace

// Every button holds a reference to the SettingsUI on this layer, so the component is added before
// any of them is made.
SettingsUI& BuildSettingsScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "SettingsUI");
    auto& settings = layer.AddComponent<SettingsUI>();
    auto press = [&settings](const std::string& name) { settings.OnTouchButton(name); };

    PopupCurve& popup = MakePopup(layer, "SettingsPanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, 0});
    ui::Rect(panel).sizeDelta = kPanelSize;
    MakeTitle(panel, "Title",
              {.text = Text("settings"),
               .fontSize = 56,
               .anchor = {0.5f, 1},
               .position = {0, -66},
               .width = kPanelTitleWidth});
    // Under the rows, so that the row in focus shows through its mark.
    engine::UIImage& focus = ui::MakeImage(panel, "Focus", {.sprite = Art(ArtId::RowFocus)});
    // The mark is decoration behind the rows and must not take presses meant for them.
    focus.raycastTarget = false;
    settings.m_focusTr = &ui::Rect(focus.gameObject());

    // Off first, then on: `LateUpdate` picks the picture with 0 or 1.
    settings.m_switchSprite = {Art(ArtId::ToggleOff), Art(ArtId::ToggleOn)};
    settings.m_soundSwitch =
        &MakeSwitch(MakeRow(panel, settings, Row::SOUND, "Sound", "sound"), "SOUND", press);
    MakeVolume(MakeRow(panel, settings, Row::MUSIC, "Music", "music"), settings, 0, "MUSIC", press);
    MakeVolume(MakeRow(panel, settings, Row::EFFECTS, "Effects", "effects"), settings, 1, "EFFECTS", press);
    MakeLanguage(MakeRow(panel, settings, Row::LANGUAGE, "Language", "language"), settings, press);
    // Only where the display can fill the screen: a desktop's window, not a frame drawn off screen.
    if (engine::Engine::Current().graphics().canFullscreen())
        settings.m_fullScreenSwitch = &MakeSwitch(
            MakeRow(panel, settings, Row::FULL_SCREEN, "FullScreen", "full_screen"), "FULL_SCREEN", press);
    // The label is lifted by 12 to make room for the note, which sits at -22 in the same row.
    engine::GameObject& calm = MakeRow(panel, settings, Row::CALM_SCREEN, "CalmScreen", "calm_screen", 12);
    settings.m_calmScreenSwitch = &MakeSwitch(calm, "CALM_SCREEN", press);
    MakeLabel(calm, "Note",
              {.text = Text("calm_screen_note"),
               .fontSize = 18,
               .anchor = {0, 0.5f},
               .position = {120, -22},
               .size = {230, 28},
               .color = kCaption,
               .align = engine::TextAlign::Left,
               .minFontSize = 12});

    // Taken once, before the two button rows join the list and change its length. With six rows
    // above, it is 312 - 516 - 30 = -234; without the full screen row it is 312 - 430 - 30 = -148,
    // so the buttons move up with the rest.
    const float buttonsY = kFirstRowY - kRowPitch * float(settings.m_rows.size()) - 30;
    MakeButtonRow(panel, settings, Row::CREDITS, "CREDITS", "credits", ArtId::ButtonTeal, buttonsY, press);
    MakeButtonRow(panel, settings, Row::RESET, "RESET", "reset_progress", ArtId::ButtonMagenta,
                  buttonsY - 100, press);
    // Not entered in `m_rows`, so Up and Down never stop on it.
    MakeCloseButton(panel, press);

    settings.m_popupCurve = &popup;
    // `SettingsUI::Update` looks at this object to leave the keys alone while the credits are
    // open.
    settings.m_creditsUI = &BuildCreditsScreen(canvas);
    return settings;
}
