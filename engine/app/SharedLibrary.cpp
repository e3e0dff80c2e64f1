#include "engine/app/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open(const char* soname) {
    _soname = soname;
    // Bound now: a missing function shows here, not as a crash in the middle of a match.
    _handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* why = dlerror();
        _error = why ? why : std::string(soname) + " cannot be loaded";
    }
    return _handle != nullptr;
}

void* SharedLibrary::Find(const char* symbol) {
    if (!_handle) return nullptr;
    void* address = dlsym(_handle, symbol);
    if (!address) _error = _soname + " lacks " + symbol;
    return address;
}

}  // namespace engine
