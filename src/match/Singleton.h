#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Base of the game's managers: one global instance per type, reached through Instance().
/// A lookup never fails: a live instance, else the first one found in the loaded scenes, else a
/// new object named after the type, kept across scene loads. The first instance wins; a later
/// duplicate destroys its whole object when it starts up.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        if (T* found = engine::FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        auto* go = engine::GameObject::Create(TypeName());
        T* created = go->AddComponent<T>();
        _instance = created;
        engine::Object::DontDestroyOnLoad(go);
        return created;
    }
    static bool Active() { return static_cast<bool>(_instance); }

    /// The simple name of T, used for objects created on demand.
    static std::string TypeName() {
        std::string name = typeid(T).name();
        // Itanium mangling of a global class is its length followed by its name.
        size_t i = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
        return i > 0 && i < name.size() ? name.substr(i) : name;
    }

protected:
    /// Start-up hook: register, or remove a duplicate. Derived classes that override it call it first.
    void Awake() override {
        T* live = _instance.Get();
        if (!live) {
            _instance = static_cast<T*>(this);
            engine::Object::DontDestroyOnLoad(gameObject());
        } else if (live != this) {
            engine::Object::Destroy(gameObject());
        }
    }
    /// Destruction hook: a destroyed duplicate leaves the registered instance untouched.
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    static inline engine::Ref<T> _instance;
};

/// Base of the configuration assets reached globally. Instance() is empty until Init has run;
/// a later Init on another asset of the type replaces the earlier one.
template <class T>
class SingletonAsset {
public:
    virtual ~SingletonAsset() {
        if (_instance == this) _instance = nullptr;
    }
    static T* Instance() { return _instance; }
    virtual void Init() { _instance = static_cast<T*>(this); }
    /// Forgets the registered asset (tests, between simulated matches).
    static void ResetInstance() { _instance = nullptr; }

private:
    static inline T* _instance = nullptr;
};
