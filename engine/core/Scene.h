#pragma once
#include <string>
#include <vector>

namespace engine {

class Transform;
class GameObject;

/// A loaded scene: its name and its root objects in hierarchy order.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }
    /// Live root objects, in hierarchy order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class Transform;
    friend class GameObject;
    friend class SceneManager;
    friend class World;
    std::string _name;
    bool _loaded = true;
    std::vector<Transform*> _roots;
};

}  // namespace engine
