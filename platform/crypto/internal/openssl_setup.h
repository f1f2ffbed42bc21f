#pragma once

namespace engine {

/// Sets OpenSSL up, once, before anything else in the process uses it, reading the system's
/// configuration: without the exit handler that would tear its state down while a thread still works
/// with it (libcurl being set up on a thread of its own when the game quits); the process's end frees what
/// it holds anyway. Takes a millisecond or two; a call while another thread sets it up waits for it.
void SetUpOpenSsl();

}  // namespace engine
