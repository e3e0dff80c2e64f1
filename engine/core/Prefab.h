#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

/// An object template: a named builder that creates a fresh object tree each time it is used.
struct Prefab {
    std::string name;
    std::function<GameObject*()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
