/*
 * Ties a text element to a screen text key through a component on the same object. Show and Follow
 * record the key and the text on display; RelabelAll later compares that record with what the
 * element holds and rewrites it only if they still match.
 */
#include "widgets/screen_text_label.h"

#include <vector>

#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_text.h"

namespace {

// Reuses the component already there, so a later key replaces the earlier one.
ScreenTextLabel& LabelOf(engine::UIText& text) {
    auto* label = text.gameObject().GetComponent<ScreenTextLabel>();
    return label ? *label : text.gameObject().AddComponent<ScreenTextLabel>();
}

}  // namespace

void ScreenTextLabel::Show(engine::UIText& text, std::string_view key, std::string_view value) {
    ScreenTextLabel& label = LabelOf(text);
    label.m_text = &text;
    label.m_key = key;
    label.m_value = value;
    label.Write();
}

void ScreenTextLabel::Follow(engine::UIText& text) {
    std::optional<std::string> key = GameManager::Instance().ScreenTextKeyOf(text.text());
    if (!key) return;
    ScreenTextLabel& label = LabelOf(text);
    label.m_text = &text;
    label.m_key = std::move(*key);
    // Follow leaves the text untouched, so the record RelabelAll compares against is taken from it
    // here.
    label.m_written = text.text();
}

void ScreenTextLabel::RelabelAll(engine::SceneManager& scenes) {
    std::vector<ScreenTextLabel*> labels;
    for (engine::Scene* scene : {scenes.activeScene(), &scenes.persistentScene()}) {
        if (!scene) continue;
        for (engine::Transform* root : scene->rootTransforms())
            root->gameObject().GetComponentsInChildren(labels, /*includeInactive=*/true);
    }
    // A label since set to "120" no longer matches its record and is skipped.
    for (ScreenTextLabel* label : labels)
        if (label->m_text->text() == label->m_written) label->Write();
}

void ScreenTextLabel::Write() {
    m_written = GameManager::Instance().GetScreenText(m_key, m_value);
    m_text->SetText(m_written);
}
