#include "widgets/screen_text_label.h"

#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_text.h"

namespace {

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
    GameManager& manager = GameManager::Instance();
    std::optional<std::string> key = manager.ScreenTextKeyOf(text.text());
    if (!key) return;
    ScreenTextLabel& label = LabelOf(text);
    label.m_text = &text;
    label.m_key = std::move(*key);
    label.m_written = text.text();
    label.m_languageChanges = manager.languageChanges();
}

void ScreenTextLabel::Write() {
    GameManager& manager = GameManager::Instance();
    m_written = manager.GetScreenText(m_key, m_value);
    m_text->SetText(m_written);
    m_languageChanges = manager.languageChanges();
}

void ScreenTextLabel::Refresh() {
    if (!m_text) return;
    const int changes = GameManager::Instance().languageChanges();
    if (changes == m_languageChanges) return;
    // A screen that wrote a text of its own into the label since keeps it.
    if (m_text->text() == m_written)
        Write();
    else
        m_languageChanges = changes;
}
