#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

namespace engine {

class Scene;
class Transform;
class RectTransform;

/// A scene object: a name, an active flag, a Transform and a list of components. Created through
/// Create/CreateUI/Instantiate; the engine owns the memory.
class GameObject final : public Object {
public:
    /// A new object in the scene being built or the active scene, with a plain Transform.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    /// Same, with a RectTransform (interface objects).
    static GameObject* CreateUI(const std::string& name = "GameObject", Transform* parent = nullptr);
    /// Builds a copy of a template; components' Awake runs once the whole tree exists. Under a
    /// parent a world object keeps its place in the world, an interface object its layout in
    /// the parent's units.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    /// First active object with this name in the loaded scenes.
    static GameObject* Find(const std::string& name);

    const std::string& Name() const override { return _name; }
    void SetName(const std::string& name) { _name = name; }
    Transform* transform() const { return _transform; }
    RectTransform* rectTransform() const;
    Scene* scene() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* c = owned.get();
        Attach(std::move(owned));
        return c;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

protected:
    void OnLogicDestroy() override;

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    ~GameObject() override;
    void Attach(std::unique_ptr<Component> c);
    /// Recomputes the cached activeInHierarchy of this object and its subtree.
    void RefreshActiveTree();

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // kept up to date on SetActive and SetParent; read every frame
    Transform* _transform = nullptr;
    RectTransform* _rect = nullptr;  // _transform when it is one: layouts ask every frame
    Scene* _scene = nullptr;  // the scene of a root; children read it from their root
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < _transform->childCount(); ++i)
        if (T* t = _transform->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    World::VisitTree(const_cast<GameObject*>(this), includeInactive, [&](GameObject* go) {
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    });
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (Transform* t = _transform; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }

}  // namespace engine

#include "engine/core/SceneManager.h"

namespace engine {

/// Components of type T on active objects of the loaded scenes, in hierarchy order
/// (the active scene first, then the objects kept across loads).
template <class T> std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            World::VisitTree(root, false, [&](GameObject* g) {
                for (T* t : g->GetComponents<T>()) out.push_back(t);
            });
    return out;
}

/// The first component of type T on an active object, or nullptr.
template <class T> T* FindObjectOfType() {
    T* found = nullptr;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (World::FindInTree(root, false, [&](GameObject* g) { return (found = g->GetComponent<T>()) != nullptr; }))
                return found;
    return nullptr;
}

}  // namespace engine
