#pragma once
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace engine {
class SceneManager;
class UIText;
}  // namespace engine

/// Keeps a label in the player's language: the label remembers the screen text's key it shows (and the
/// value that fills the key's "{0}"), so that a change of language can write it anew.
class ScreenTextLabel : public engine::Component {
public:
    /// Writes `label` from `key` (with `value` for its "{0}") now, and keeps it in the player's language.
    static void Show(engine::UIText& label, std::string_view key, std::string_view value = {});
    /// Keeps `label` in the player's language if its text is a screen text, as the screens' builders
    /// write theirs; a text of no key (a score, a name) stays as it is.
    static void Follow(engine::UIText& label);
    /// After a change of language: every such label of the loaded scenes, shown or hidden, in the new one.
    /// A label a screen has written a text of its own into since keeps it.
    static void RelabelAll(engine::SceneManager& scenes);

private:
    void Write();

    engine::UIText* m_text = nullptr;
    std::string m_key;
    std::string m_value;
    std::string m_written;
};
