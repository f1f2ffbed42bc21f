/*
 * Reaches libasound at run time by symbol name, so the code also works where the library or a
 * symbol is absent: the sound card query then answers false and silencing does nothing.
 */
#include "platform/audio/private/alsa_library.h"

#include <dlfcn.h>

namespace engine {

namespace {

// From <alsa/error.h> and <alsa/control.h>.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                              ...);
using SetErrorHandler = int (*)(ErrorHandler handler);
using NextCard = int (*)(int* card);

void IgnoreError(const char*, int, const char*, int, const char*, ...) {}

template <class Function>
Function Find(void* library, const char* name) {
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace

// The soname that SDL loads, so this is the very library whose errors it would print.
AlsaLibrary::AlsaLibrary() : m_library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {}

AlsaLibrary::~AlsaLibrary() {
    // The flag is set only after the setter was found, so the lookup is called unchecked; it must
    // come before dlclose.
    if (m_silenced) Find<SetErrorHandler>(m_library, "snd_lib_error_set_handler")(nullptr);
    if (m_library) dlclose(m_library);
}

bool AlsaLibrary::FindsNoSoundCard() const {
    const auto next = Find<NextCard>(m_library, "snd_card_next");
    // ALSA starts from -1 and leaves -1 when no card exists; a failed call proves nothing, hence
    // false.
    int card = -1;
    return next && next(&card) == 0 && card < 0;
}

void AlsaLibrary::SilenceErrors() {
    const auto set = Find<SetErrorHandler>(m_library, "snd_lib_error_set_handler");
    if (!set || m_silenced) return;
    set(IgnoreError);
    m_silenced = true;
}

}  // namespace engine
