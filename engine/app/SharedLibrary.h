#pragma once
#include <cstring>
#include <string>

namespace engine {

/// A shared library opened at run time, for the heavy ones that only some runs need: mapping
/// and binding them is left to their first use instead of every start-up. Once open it stays
/// loaded to the end of the process (its code may still run from exit handlers).
class SharedLibrary {
public:
    /// Opens `soname`; false with the reason in error() when it cannot be.
    bool Open(const char* soname);
    /// Looks `symbol` up into the function pointer `fn`; false (error() names it) when missing.
    template <class F> bool Resolve(const char* symbol, F& fn) {
        void* address = Find(symbol);
        static_assert(sizeof(fn) == sizeof(address));
        std::memcpy(&fn, &address, sizeof fn);
        return address != nullptr;
    }
    const std::string& error() const { return _error; }

private:
    void* Find(const char* symbol);
    void* _handle = nullptr;
    std::string _soname;
    std::string _error;
};

}  // namespace engine
