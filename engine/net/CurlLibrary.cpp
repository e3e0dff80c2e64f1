#include "engine/net/CurlLibrary.h"

#include "engine/app/SharedLibrary.h"

namespace engine {

const CurlLibrary* CurlLibrary::Get(std::string& error) { return SharedLibrary::Table<CurlLibrary>(kSoname, error); }

bool CurlLibrary::Bind(SharedLibrary& library, std::string& error) {
    bool ok = true;
#define CT_CURL_RESOLVE(name) ok = ok && library.Resolve("curl_" #name, name);
    CT_CURL_FUNCTIONS(CT_CURL_RESOLVE)
#undef CT_CURL_RESOLVE
    // Once, before any transfer, as libcurl asks; binding runs once for the process.
    if (ok && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl could not be initialised";
        return false;
    }
    return ok;
}

}  // namespace engine
