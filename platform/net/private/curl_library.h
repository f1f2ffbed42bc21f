#pragma once
#include <curl/curl.h>

#include "platform/core/internal/shared_library.h"

namespace engine {

/// libcurl's functions, from the library loaded when the first transfer is made: it brings some thirty
/// libraries of its own (TLS, HTTP/2, name look-ups, Kerberos, LDAP) and OpenSSL's one-time set-up, which
/// take milliseconds that a launch need not wait for.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;

    using State = LibraryState;
    /// Loads and sets up libcurl, once, and returns it; null where it cannot be loaded (logged). Blocks
    /// while another thread loads it.
    static const CurlLibrary* Load();
    /// How far loading has got, without waiting.
    static State state();
};

}  // namespace engine
