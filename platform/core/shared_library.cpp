/*
 * Opens libraries through dlopen, where a failure leaves a null handle and every later lookup then
 * yields null.
 */
#include "platform/core/internal/shared_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/core/log.h"

namespace engine {

// RTLD_NOW resolves undefined functions during the open, so a missing one fails here rather than
// at its first call.
SharedLibrary::SharedLibrary(const char* soname, const char* missing)
    : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) LogWarning(std::string(missing) + ": " + dlerror());
}

void* SharedLibrary::Symbol(const char* name) const {
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

}  // namespace engine
