/*
 * Builds the objects of the boot scene in a single step: one root holding the game manager, with
 * the fader, the sound effects and the music as its children. Each child is given its renderer or
 * audio source and its clips, and the manager is then pointed at all three.
 */
#include "scenes/boot_scene.h"

#include "assets/audio/sound_bank.h"
#include "base/bgm_player.h"
#include "base/fade_in_out.h"
#include "base/game_manager.h"
#include "base/sorting_order.h"
#include "base/sound_player.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {
// The fade quad is far larger than any view the camera frames, so it covers wherever it is placed.
constexpr engine::Vector2 kFadeSize{80, 80};

void BuildManager(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("GameManager");

    engine::GameObject& fader = root.CreateChild("FadeInOut");
    auto& fadeSprite = fader.AddComponent<engine::SpriteRenderer>();
    fadeSprite.size = kFadeSize;
    // Opaque black from the start, so the fader hides what is drawn beneath it until its colour
    // changes.
    fadeSprite.color = engine::Color{0, 0, 0, 1};
    fadeSprite.sortingOrder = SortingOrder::FADE;
    auto& fade = fader.AddComponent<FadeInOut>();
    fade.m_fadeSr = &fadeSprite;

    engine::GameObject& effects = root.CreateChild("SoundPlayer");
    auto& soundPlayer = effects.AddComponent<SoundPlayer>();
    soundPlayer.m_audioSource = &effects.AddComponent<engine::AudioSource>();
    soundPlayer.m_audioClip = MakeSoundEffects();

    engine::GameObject& music = root.CreateChild("BgmPlayer");
    auto& bgmPlayer = music.AddComponent<BgmPlayer>();
    bgmPlayer.m_audioSource = &music.AddComponent<engine::AudioSource>();
    bgmPlayer.m_audioClip = MakeMusic();

    // Added last because the three components it refers to must exist before their addresses can
    // be taken.
    auto& manager = root.AddComponent<GameManager>();
    manager.m_fadeInOut = &fade;
    manager.m_soundPlayer = &soundPlayer;
    manager.m_bgmPlayer = &bgmPlayer;
}
}  // namespace

engine::SceneSteps BootSceneSteps() {
    return {BuildManager};
}
