#include "platform/audio/alsa_error_silencer.h"

#include <dlfcn.h>

namespace engine {

namespace {

// snd_lib_error_handler_t and snd_lib_error_set_handler of <alsa/error.h>.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

SetAlsaErrorHandler FindSetter(void* library) {
    return library ? reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))
                   : nullptr;
}

}  // namespace

AlsaErrorSilencer::AlsaErrorSilencer() : m_library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    // The same soname that SDL loads, so this is the very library whose errors it would print.
    if (SetAlsaErrorHandler set = FindSetter(m_library)) set(IgnoreAlsaError);
}

AlsaErrorSilencer::~AlsaErrorSilencer() {
    if (SetAlsaErrorHandler set = FindSetter(m_library)) set(nullptr);
    if (m_library) dlclose(m_library);
}

}  // namespace engine
