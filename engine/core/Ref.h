#pragma once
#include <cassert>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

/// A weak handle to a scene object or component. It reads as empty once its object has been
/// destroyed, so fields can hold it across frames. Dereferencing an empty Ref is a bug: debug
/// builds assert; release builds log and hand back a detached stand-in so the call stays harmless.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : _ptr(obj), _handle(obj ? static_cast<const Object*>(obj)->GetHandle() : Handle{}) {
        if (obj && !obj->IsAlive()) Reset();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or nullptr once it is destroyed.
    T* Get() const { return World::ResolveHandle(_handle) ? _ptr : nullptr; }
    explicit operator bool() const { return World::ResolveHandle(_handle) != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() { _ptr = nullptr; _handle = {}; }
    Handle GetHandle() const { return _handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T* Checked() const {
        T* p = Get();
        if (p) return p;
        assert(!"dereferenced an empty Ref");
        Log::Error("dereferenced an empty Ref<{}>", typeid(T).name());
        return StandIn();
    }
    static T* StandIn() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            static T* standIn = new T();  // never attached to a scene; writes to it go nowhere
            return standIn;
        } else {
            return nullptr;
        }
    }

    T* _ptr = nullptr;
    Handle _handle;
};

}  // namespace engine
