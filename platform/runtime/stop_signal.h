#pragma once

namespace engine {

/// Makes SIGINT, SIGTERM and SIGHUP ask the program to stop instead of killing it, so its frame loop
/// can end the session the usual way and exit with 128 + the signal's number. Each is caught once: a
/// second one of the same kind kills as before, in case the loop never gets to look.
/// Call once, as early as the program can (the game's executable does before any library starts up),
/// and before the window opens, so the windowing library keeps out of these signals.
void CatchStopSignals();

/// The first stop signal caught, or 0 while none has come.
int CaughtStopSignal();

}  // namespace engine
