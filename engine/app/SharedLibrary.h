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

    /// The function table T of `soname`, opened and bound once for the process on the first
    /// call from any thread; nullptr, with the reason in `error`, when that failed. T has
    /// `bool Bind(SharedLibrary&, std::string& error)`, which resolves its functions.
    template <class T> static const T* Table(const char* soname, std::string& error) {
        struct Loaded {
            T table;
            std::string error;
            bool ok = false;
        };
        // Never destroyed: backends and workers still call through it from exit handlers.
        static const Loaded& loaded = *new Loaded([soname] {
            Loaded l;
            SharedLibrary library;
            l.ok = library.Open(soname) && l.table.Bind(library, l.error);
            if (!l.ok && l.error.empty()) l.error = library.error();
            return l;
        }());
        if (!loaded.ok) error = loaded.error;
        return loaded.ok ? &loaded.table : nullptr;
    }

private:
    void* Find(const char* symbol);
    void* _handle = nullptr;
    std::string _soname;
    std::string _error;
};

}  // namespace engine
