/*
 * Runs a change of scene as a chain of coroutines over one overlay sprite. StartFadeOut raises the
 * sprite's alpha, ChangeScene stops the players and begins the load, and LoadSceneAsync ends in
 * StartFadeIn, which lowers the alpha again. m_isFadeInOut covers a single fade, m_isChangingScene
 * the whole chain with the load in between; the two fades share m_timer, so they must not overlap.
 */
#include "base/fade_in_out.h"

#include "base/bgm_player.h"
#include "base/game_manager.h"
#include "base/sound_player.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_system.h"

void FadeInOut::Start() {
    m_tr = &transform();
}

bool FadeInOut::StartFadeOut(const std::string& sceneName) {
    // A second RESTART pressed during the load would load the scene twice and lose the fade-in.
    if (m_isFadeInOut || m_isChangingScene) return false;
    SetChangingScene(true);
    StartCoroutine(CPlayFadeOut(sceneName));
    return true;
}

void FadeInOut::SetChangingScene(bool changing) {
    m_isChangingScene = changing;
    engine().ui().SetBlocked(changing);
}

void FadeInOut::StartFadeIn() {
    if (m_isFadeInOut) return;
    StartCoroutine(CPlayFadeIn());
}

void FadeInOut::SetPosition(engine::Vector3 pos) {
    transform().SetPosition(pos);
}

void FadeInOut::ChangeScene(const std::string& sceneName) {
    // Silence comes with every change of scene, whatever the sound setting.
    GameManager& manager = GameManager::Instance();
    if (manager.m_bgmPlayer) manager.m_bgmPlayer->StopBGM();
    if (manager.m_soundPlayer) manager.m_soundPlayer->StopSound();
    StartCoroutine(LoadSceneAsync(sceneName));
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first suspension.
engine::Routine FadeInOut::CPlayFadeOut(std::string sceneName) {
    m_isFadeInOut = true;
    m_timer = 0;
    engine::Color color = m_fadeSr->color;
    color.a = 0;
    bool first = true;
    while (first || color.a < 1) {
        first = false;
        // The timer counts fractions of a fade: a frame of 0.1 s adds 0.1 / 0.5 = 0.2, so about
        // five such frames complete it.
        m_timer += engine().time().unscaledDeltaTime() / FADE_TIME;
        color.a = engine::math::Lerp(0.0f, 1.0f, m_timer);
        m_fadeSr->color = color;
        co_await engine::NextFrame();
    }
    // Cleared before the load starts: StartFadeIn returns at once while it is set, which would
    // leave the overlay opaque and the UI blocked.
    m_isFadeInOut = false;
    ChangeScene(sceneName);
}

engine::Routine FadeInOut::CPlayFadeIn() {
    m_isFadeInOut = true;
    m_timer = 0;
    engine::Color color = m_fadeSr->color;
    color.a = 1;
    bool first = true;
    while (first || color.a > 0) {
        first = false;
        m_timer += engine().time().unscaledDeltaTime() / FADE_TIME;
        color.a = engine::math::Lerp(1.0f, 0.0f, m_timer);
        m_fadeSr->color = color;
        co_await engine::NextFrame();
    }
    m_isFadeInOut = false;
    color.a = 0;
    m_fadeSr->color = color;
    // A fade-in started on its own, outside a change of scene, leaves the UI block alone.
    if (m_isChangingScene) SetChangingScene(false);
}

engine::Routine FadeInOut::LoadSceneAsync(std::string name) {
    auto operation = engine().scenes().LoadSceneAsync(name);
    while (!operation->isDone) {
        // Activation is held back until progress passes 0.8: at 0.5 the scene waits, at 0.9 it may
        // take over.
        operation->allowSceneActivation = operation->progress > 0.8f;
        co_await engine::NextFrame();
    }
    m_fadeSr->color = engine::Color::Black();
    StartFadeIn();
}
