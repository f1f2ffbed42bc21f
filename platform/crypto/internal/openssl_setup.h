#pragma once

namespace engine {

/// Sets OpenSSL up, once, before anything else in the process uses it: without the exit handler that
/// would tear its state down while a thread still works with it (libcurl being set up on a thread of its
/// own when the game quits). The process's end frees what it holds anyway.
void SetUpOpenSsl();

}  // namespace engine
