#pragma once

namespace engine {

/// Ends the process when OpenSSL fails at something that cannot fail on a sound installation
/// (a digest or cipher of the default provider). Going on would silently write unreadable data.
[[noreturn]] void AbortOnOpenSslFailure(const char* operation);

}  // namespace engine
