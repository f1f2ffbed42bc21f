#pragma once
#include "platform/core/internal/shared_library.h"

namespace engine {

/// Sets up the OpenSSL that the just-loaded libcurl (`curlLibrary`) brings along,
/// before libcurl's own set-up does: without the exit handler, which would tear its state down while a
/// thread still works with it (libcurl is set up on a thread of its own, and the game may quit meanwhile);
/// the process's end frees what it holds anyway. Reads the system's configuration, as TLS will want it.
/// Nothing to do for a libcurl built on another TLS library.
void SetUpCurlsOpenSsl(const SharedLibrary& curlLibrary);

}  // namespace engine
