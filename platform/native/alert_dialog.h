#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"

namespace engine {

class FontLibrary;
class GameObject;
class Input;
class UIImage;
class World;

/// One alert: a title (may be empty), a message and one or two buttons. An empty negative text
/// means a one-button dialog.
struct AlertDialogRequest {
    std::string title;
    std::string message;
    std::string positiveText = "OK";
    std::string negativeText;
    std::function<void()> onPositive;
    std::function<void()> onNegative;
};

/// The system's alert dialogs, drawn above everything in the plain look of a phone's own dialog.
/// Dialogs stack; a button closes its dialog and then runs its callback on the main thread; the
/// back key (Escape) closes the top dialog and runs no callback; Return presses the only button of a
/// one-button dialog, and of a question the one chosen with Left and Right: the negative one at first,
/// so that Return alone never gives the answer that does something.
class AlertDialogs : public EngineSystem {
public:
    static constexpr int kSortingOrder = 5000;

    /// Draws into the world's persistent scene, measures messages with `fonts` and takes its keys from
    /// `input`.
    AlertDialogs(World& world, FontLibrary& fonts, Input& input);
    void Show(AlertDialogRequest request);
    int openCount() const { return int(m_open.size()); }
    /// Whether a dialog with the same title, message and button texts is open.
    bool IsOpen(const AlertDialogRequest& like) const;
    const AlertDialogRequest* top() const { return m_open.empty() ? nullptr : &m_open.back().request; }
    /// Presses a button of the top dialog, as a tap on it would.
    void PressTop(bool positive);

    void BeginFrame(float unscaledDeltaTime) override;

private:
    struct OpenDialog {
        int id;
        AlertDialogRequest request;
        GameObject* root;
        /// A question's buttons, each with its highlight; the one Return presses is `positiveChosen`.
        UIImage* positiveButton = nullptr;
        UIImage* negativeButton = nullptr;
        bool positiveChosen = false;
    };
    /// Shows which of the top question's answers Return gives.
    static void ShowChoice(OpenDialog& dialog);
    GameObject& Canvas();
    void Close(int id, bool runPositive, bool runNegative);

    World& m_world;
    FontLibrary& m_fonts;
    Input& m_input;
    GameObject* m_canvas = nullptr;
    std::vector<OpenDialog> m_open;
    int m_nextId = 1;
};

}  // namespace engine
