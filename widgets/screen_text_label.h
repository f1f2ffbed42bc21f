#pragma once
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace engine {
class UIText;
}

/// Keeps a label in the player's language: when the language changes, the label writes itself anew from
/// its key (and the value that fills the key's "{0}"), unless something else has written it since.
/// A hidden label catches up as it is shown.
class ScreenTextLabel : public engine::Component {
public:
    /// Writes `label` from `key` (with `value` for its "{0}") now, and keeps it in the player's language.
    static void Show(engine::UIText& label, std::string_view key, std::string_view value = {});
    /// Keeps `label` in the player's language if its text is a screen text, as the screens' builders
    /// write theirs; a text of no key (a score, a name) stays as it is.
    static void Follow(engine::UIText& label);

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Write();
    /// Writes the label again if the language changed and the label still shows what this wrote.
    void Refresh();

    engine::UIText* m_text = nullptr;
    std::string m_key;
    std::string m_value;
    std::string m_written;
    int m_languageChanges = 0;
};
