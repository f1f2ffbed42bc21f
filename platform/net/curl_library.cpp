#include "platform/net/private/curl_library.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <string>

#include "platform/core/log.h"
#include "platform/net/private/openssl_setup.h"

namespace engine {

namespace {

std::atomic<CurlLibrary::State> g_state{CurlLibrary::State::Unloaded};

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool Open(CurlLibrary& curl) {
    // The soname the build links against: the library whose header the calls were compiled with.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        LogWarning(std::string("no HTTP client: ") + dlerror());
        return false;
    }
    SetUpCurlsOpenSsl(library);  // without an exit handler: the game may quit meanwhile
    const bool found = Find(library, "curl_easy_init", curl.easy_init) &&
                       Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                       Find(library, "curl_easy_setopt", curl.easy_setopt) &&
                       Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                       Find(library, "curl_easy_strerror", curl.easy_strerror) &&
                       Find(library, "curl_multi_init", curl.multi_init) &&
                       Find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
                       Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                       Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                       Find(library, "curl_multi_perform", curl.multi_perform) &&
                       Find(library, "curl_multi_info_read", curl.multi_info_read) &&
                       Find(library, "curl_slist_append", curl.slist_append) &&
                       Find(library, "curl_slist_free_all", curl.slist_free_all);
    decltype(&curl_global_init) globalInit = nullptr;
    if (!found || !Find(library, "curl_global_init", globalInit) ||
        globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        LogWarning("no HTTP client: libcurl could not be set up");
        return false;
    }
    return true;  // kept loaded for the rest of the process, as a linked library would be
}

}  // namespace

const CurlLibrary* CurlLibrary::Load() {
    static CurlLibrary curl;
    static std::once_flag once;
    std::call_once(once, [] {
        g_state = State::Loading;
        g_state = Open(curl) ? State::Ready : State::Unusable;
    });
    return g_state == State::Ready ? &curl : nullptr;
}

CurlLibrary::State CurlLibrary::state() {
    return g_state;
}

}  // namespace engine
