#pragma once

namespace engine {

/// What the game asks of libasound, loaded at run time where it is installed, without ALSA's headers
/// or a link to it: whether the machine has a sound card, and to keep ALSA's own error lines off
/// standard error (probing a machine without a card makes it print a dozen).
class AlsaLibrary {
public:
    AlsaLibrary();
    /// Gives libasound back its own error printing.
    ~AlsaLibrary();
    AlsaLibrary(const AlsaLibrary&) = delete;
    AlsaLibrary& operator=(const AlsaLibrary&) = delete;

    /// True when libasound is installed and knows no sound card. Opens no device: it only looks at the
    /// kernel's list of cards.
    bool FindsNoSoundCard() const;
    /// Until this object goes, libasound prints nothing of its own.
    void SilenceErrors();

private:
    void* m_library = nullptr;
    bool m_silenced = false;
};

}  // namespace engine
