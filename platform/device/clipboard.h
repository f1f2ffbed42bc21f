#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The system clipboard, for plain text only. In record-only mode (runs without a window, whose
/// system clipboard would belong to nobody) the text is kept here and the system's is left alone.
class Clipboard {
public:
    explicit Clipboard(bool recordOnly) : m_recordOnly(recordOnly) {}

    /// Puts `text` on the clipboard as plain UTF-8 text, with control characters other than line breaks
    /// and tabs taken out so that pasting it can do nothing but insert words. False when the system
    /// refused it.
    bool SetText(std::string_view text);
    /// What was put on the clipboard last, as it went there.
    const std::optional<std::string>& lastText() const { return m_lastText; }
    bool recordOnly() const { return m_recordOnly; }

    /// `text` as SetText puts it on the clipboard: ill-formed UTF-8 replaced, control characters gone.
    static std::string PlainText(std::string_view text);

private:
    bool m_recordOnly;
    std::optional<std::string> m_lastText;
};

}  // namespace engine
