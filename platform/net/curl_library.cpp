/*
 * Loads libcurl at run time and fills a table with its functions, so the program can run without
 * an HTTP client: Load gives null when the library cannot be used. Load passes Open to g_load, and
 * state() reads from the same g_load how far that has come, so a caller can ask first and choose
 * when to load.
 */
#include "platform/net/private/curl_library.h"

#include "platform/core/log.h"
#include "platform/net/private/openssl_setup.h"

namespace engine {

namespace {

LibraryLoad g_load;

bool Open(CurlLibrary& curl) {
    // The soname the build links against: the library whose header the calls were compiled with.
    const SharedLibrary library("libcurl.so.4", "no HTTP client");
    if (!library.opened()) return false;
    SetUpCurlsOpenSsl(library);  // without an exit handler: the game may quit meanwhile
    // The chain stops at the first function not found and never looks up the later ones, so the
    // table may be used only when Open returns true.
    const bool found = library.Find("curl_easy_init", curl.easy_init) &&
                       library.Find("curl_easy_cleanup", curl.easy_cleanup) &&
                       library.Find("curl_easy_setopt", curl.easy_setopt) &&
                       library.Find("curl_easy_getinfo", curl.easy_getinfo) &&
                       library.Find("curl_easy_strerror", curl.easy_strerror) &&
                       library.Find("curl_multi_init", curl.multi_init) &&
                       library.Find("curl_multi_cleanup", curl.multi_cleanup) &&
                       library.Find("curl_multi_add_handle", curl.multi_add_handle) &&
                       library.Find("curl_multi_remove_handle", curl.multi_remove_handle) &&
                       library.Find("curl_multi_perform", curl.multi_perform) &&
                       library.Find("curl_multi_info_read", curl.multi_info_read) &&
                       library.Find("curl_slist_append", curl.slist_append) &&
                       library.Find("curl_slist_free_all", curl.slist_free_all);
    // decltype takes only the type from the header and creates no link to the function. The
    // pointer stays local because only this set-up calls it.
    decltype(&curl_global_init) globalInit = nullptr;
    if (!found || !library.Find("curl_global_init", globalInit) ||
        globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        LogWarning("no HTTP client: libcurl could not be set up");
        return false;
    }
    return true;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load() {
    static CurlLibrary curl;
    return g_load.Run([] { return Open(curl); }) ? &curl : nullptr;
}

CurlLibrary::State CurlLibrary::state() {
    return g_load.state();
}

}  // namespace engine
