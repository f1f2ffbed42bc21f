#pragma once
#include "platform/core/math.h"

namespace engine {

/// Posts events into the window system's queue, where the next frame reads them exactly as it reads
/// the player's: for tests and tools that drive a real window (under SDL's dummy video driver too).
namespace window_event_queue {

enum class KeyCode { Escape, Space, Return, Up, Down, Left, Right, P, M, F11 };
enum class PadButton { A, B, Start, X, DpadUp, DpadDown, DpadLeft, DpadRight };
enum class WindowChange { FocusLost, FocusGained, Minimised, Restored };

void PostKey(KeyCode key, bool down);
/// A left-button press or release at a point in the window's logical pixels (y down).
void PostMouseButton(Vector2 point, bool down);
void PostPadButton(PadButton button, bool down);
void PostWindowChange(WindowChange change);

}  // namespace window_event_queue
}  // namespace engine
