#include "screens/home/home_screen.h"

#include "assets/art/art.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/home/home_panel.h"
#include "screens/home/home_ui.h"
#include "screens/home/our_games_badge_rig.h"
#include "widgets/blink.h"
#include "widgets/screen_kit.h"
#include "widgets/sound_btn.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {

HomeUI& SlidesAway(engine::GameObject& element) {
    auto& slide = element.AddComponent<HomeUI>();
    slide.m_animCurve = HomeSlideCurve();
    return slide;
}

}  // namespace

HomePanel& BuildHomeScreen(engine::GameObject& canvas) {
    engine::GameObject& home = ui::MakeStretched(canvas, "HomePanel");
    auto& panel = home.AddComponent<HomePanel>();
    auto press = [&panel](const std::string& name) { panel.OnTouchButton(name); };

    // "TAP TO PLAY" means anywhere: a clear button under everything else starts the run as START does.
    engine::GameObject& tapArea = ui::MakeStretched(home, "TapToPlay");
    ui::AddImage(tapArea, nullptr, engine::Color{0, 0, 0, 0});
    auto& tapButton = tapArea.AddComponent<engine::UIButton>();
    tapButton.buttonName = "START";
    tapButton.onClick = press;
    panel.m_tapToPlayObj = &tapArea;

    // Elements slide towards a point above the centre, so each is placed above its anchor: the title
    // on the centre, the rest on the bottom edge.
    engine::GameObject& title =
        ui::MakeImage(home, "Title", {.sprite = Art(ArtId::TitleLogo), .position = {0, 330}}).gameObject();
    panel.m_homeUIArray.push_back(&SlidesAway(title));

    // The start button floats in the open sky between the city and Pello; its hint blinks below it.
    panel.m_startBtnObj = &ui::MakeButton(home, "START",
                                          {.sprite = Art(ArtId::ButtonPlay),
                                           .anchor = {0.5f, 0},
                                           .position = {0, 500},
                                           .scale = 1.45f,
                                           .onClick = press,
                                           .isDefault = true})
                               .gameObject();
    engine::GameObject& hint =
        ui::MakeNode(home, "Hint", {.anchor = {0.5f, 0}, .position = {0, 378}, .size = {400, 50}});
    engine::GameObject& hintText = MakeLabel(hint, "Text",
                                             {.text = Text("tap_to_play"),
                                              .fontSize = 32,
                                              .size = {400, 50},
                                              .color = kCaption,
                                              .minFontSize = 22})
                                       .gameObject();
    hint.AddComponent<Blink>().m_blinkObject = &hintText;
    panel.m_homeUIArray.push_back(&SlidesAway(hint));

    // The row along the bottom edge: more games with its badge, the sound switch, the settings and how
    // to play.
    engine::GameObject& row =
        ui::MakeNode(home, "Buttons", {.anchor = {0.5f, 0}, .position = {0, 72}, .size = {600, 110}});
    panel.m_homeUIArray.push_back(&SlidesAway(row));
    engine::UIButton& ourGames = ui::MakeButton(
        row, "OURGAMES",
        {.sprite = Art(ArtId::ButtonMoreGames), .position = {-225, 0}, .scale = 0.9f, .onClick = press});
    engine::GameObject& badge = ui::MakeNode(ourGames.gameObject(), "Badge",
                                             {.anchor = {1, 1}, .position = {-12, -14}, .size = {60, 60}});
    auto& icon = badge.AddComponent<engine::SkeletonGraphic>(MakeOurGamesBadgeRig());
    icon.raycastTarget = false;
    icon.pixelsPerUnit = 60;
    icon.state().SetAnimation(0, "none", false);
    panel.m_ourGamesIcon = &icon;

    ui::MakeButton(
        row, "SETTINGS",
        {.sprite = Art(ArtId::ButtonSettings), .position = {75, 0}, .scale = 0.9f, .onClick = press});
    ui::MakeButton(row, "TIP",
                   {.sprite = Art(ArtId::ButtonTip), .position = {225, 0}, .scale = 0.9f, .onClick = press});

    engine::UIButton& sound = ui::MakeButton(
        row, "SOUND", {.sprite = Art(ArtId::ButtonSoundOn), .position = {-75, 0}, .scale = 0.9f});
    auto& soundBtn = sound.gameObject().AddComponent<SoundBtn>();
    soundBtn.m_soundSprite = {Art(ArtId::ButtonSoundOff), Art(ArtId::ButtonSoundOn)};
    soundBtn.m_soundImage = sound.gameObject().GetComponent<engine::UIImage>();
    // The screen clicks first, then the switch: turning sound on is heard once, turning it off not at all.
    sound.onClick = [&panel, &soundBtn](const std::string& name) {
        panel.OnTouchButton(name);
        soundBtn.OnTouchButton();
    };
    return panel;
}
