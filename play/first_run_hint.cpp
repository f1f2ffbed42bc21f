/*
 * Runs the hint on one clock, m_fade: negative while landings are awaited, then counting up to
 * FADE_SECONDS, when m_due drops and LateUpdate goes idle.
 */
#include "play/first_run_hint.h"

#include "base/game_manager.h"
#include "platform/core/time.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "play/play_scene.h"

using CustomEnum::PlayState;

void FirstRunHint::Start() {
    m_due = GameManager::Instance().IsFirstRunHintDue();
    Show(0);
}

void FirstRunHint::LateUpdate() {
    if (!m_due) return;
    const PlayState state = m_playScene->GetPlayState();
    if (state == PlayState::GAMEOVER || state == PlayState::RESULT) {
        // The run ended before the hint had done its work: the next one shows it again.
        if (m_fade < 0) Show(0);
        return;
    }
    if (state != PlayState::PLAY && state != PlayState::PAUSE) return;
    if (m_fade < 0 && m_playScene->GetCarpetStep() >= LANDINGS) {
        GameManager::Instance().SetFirstRunHintSeen();
        m_fade = 0;
    }
    if (m_fade < 0) {
        if (!m_shown) Show(1);
        return;
    }
    // Unscaled, so the fade also advances in PAUSE whatever the time scale.
    m_fade += engine().time().unscaledDeltaTime();
    // At 0.125 s alpha is 1 - 0.125 / 0.5 = 0.75.
    Show(m_fade >= FADE_SECONDS ? 0 : 1 - m_fade / FADE_SECONDS);
    if (m_fade >= FADE_SECONDS) m_due = false;
}

void FirstRunHint::Show(float alpha) {
    m_shown = alpha > 0;
    m_panel->SetActive(m_shown);
    // Scales the stored colour, not the graphic's current one, so repeated calls don't compound.
    for (auto& [graphic, color] : m_parts) graphic->color = engine::WithAlpha(color, color.a * alpha);
}
