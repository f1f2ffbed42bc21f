#pragma once

namespace engine {

/// Keeps libasound from printing its own error lines on standard error while this object lives.
/// Probing a machine without a sound card makes it print a dozen, ahead of the one line in which the
/// game says it plays silently. Loads the library only if it is installed, and needs no ALSA headers.
class AlsaErrorSilencer {
public:
    AlsaErrorSilencer();
    /// Gives libasound back its own error printing.
    ~AlsaErrorSilencer();
    AlsaErrorSilencer(const AlsaErrorSilencer&) = delete;
    AlsaErrorSilencer& operator=(const AlsaErrorSilencer&) = delete;

private:
    void* m_library = nullptr;
};

}  // namespace engine
