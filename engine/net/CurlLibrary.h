#pragma once
#include <curl/curl.h>

#include <string>

namespace engine {

class SharedLibrary;

// Every libcurl function the HTTP client calls.
#define CT_CURL_FUNCTIONS(X)                                                                         \
    X(global_init) X(easy_init) X(easy_setopt) X(easy_perform) X(easy_getinfo) X(easy_cleanup) \
    X(easy_strerror) X(slist_append) X(slist_free_all)

/// libcurl, loaded by the first network transfer on its worker thread. With the TLS, LDAP and
/// SSH libraries it pulls in it is a fifth of the libraries the game uses, which a run that
/// never goes on the network (local documents and buckets) never maps.
class CurlLibrary {
public:
    static constexpr const char* kSoname = "libcurl.so.4";

    /// The library's functions, loaded and globally initialised on the first call from any
    /// thread; nullptr, with the reason in `error`, when it is not installed.
    static const CurlLibrary* Get(std::string& error);
    /// Resolves every function (SharedLibrary::Table calls it once).
    bool Bind(SharedLibrary& library, std::string& error);

#define CT_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    CT_CURL_FUNCTIONS(CT_CURL_POINTER)
#undef CT_CURL_POINTER
};

}  // namespace engine
