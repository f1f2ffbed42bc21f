#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The clipboard, for plain text only, in the platform's own way (SdlClipboard, RecordingClipboard).
class Clipboard {
public:
    Clipboard() = default;
    virtual ~Clipboard() = default;
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    /// Puts `text` on the clipboard as plain UTF-8 text, with control characters other than line breaks
    /// and tabs taken out so that pasting it can do nothing but insert words. False when the system
    /// refused it.
    bool SetText(std::string_view text);
    /// What was put on the clipboard last, as it went there.
    const std::optional<std::string>& lastText() const { return m_lastText; }

    /// `text` as SetText puts it on the clipboard: ill-formed UTF-8 replaced, control characters gone.
    static std::string PlainText(std::string_view text);

protected:
    /// Hands plain text to the system; false, having logged why, when it refuses.
    virtual bool Put(const std::string& plain) = 0;

private:
    std::optional<std::string> m_lastText;
};

/// For runs without a window, whose system clipboard would belong to nobody: the text is only kept in
/// lastText, and the system's is left alone.
class RecordingClipboard final : public Clipboard {
protected:
    bool Put(const std::string&) override { return true; }
};

}  // namespace engine
