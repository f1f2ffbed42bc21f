#pragma once
#include <string>

namespace engine {

/// Shows a message in a small window of the system's own and waits until the player closes it: for what
/// must be said without the game's window (which has the alert dialogs), such as why it will not open.
/// False when no such window can be shown (no display): the caller says it elsewhere too.
bool ShowMessageBox(const std::string& title, const std::string& message);

}  // namespace engine
