/*
 * Builds, searches, switches on and off and tears down the trees of game objects. A new object
 * enters the active scene as a root and moves under a parent only once its transform is attached.
 * Attaching, activation changes and logical destruction are all reported to World, while each
 * object caches whether its whole chain of ancestors is active.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children are owned through the hierarchy; components are dropped after them.
    for (Transform* child : _transform->_children) delete child->gameObject();
    // The transform itself dies later, with the component list, so it must not keep pointers to
    // the children just deleted.
    _transform->_children.clear();
}

static GameObject* Place(GameObject* go, Transform* parent) {
    Transform* t = go->transform();
    if (parent) {
        // False keeps the local values as they are, so a new object sits at its defaults relative
        // to the parent.
        t->SetParent(parent, false);
    }
    return go;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    auto* go = new GameObject(name);
    Scene* scene = SceneManager::GetActiveScene();
    go->_scene = scene;
    auto t = std::make_unique<Transform>();
    go->_transform = t.get();
    scene->_roots.push_back(go->_transform);
    go->Attach(std::move(t));
    return Place(go, parent);
}

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
    auto* go = new GameObject(name);
    Scene* scene = SceneManager::GetActiveScene();
    go->_scene = scene;
    auto t = std::make_unique<RectTransform>();
    go->_transform = t.get();
    go->_rect = t.get();
    scene->_roots.push_back(go->_transform);
    go->Attach(std::move(t));
    return Place(go, parent);
}

GameObject* GameObject::Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: empty template '{}'", prefab.name);
        return nullptr;
    }
    // Parenting happens before EndBuild, so the tree is already in its final place when the build
    // closes.
    World::BeginBuild();
    GameObject* go = prefab.build();
    // A template's interface pieces are laid out in canvas units: keeping their world (pixel)
    // scale under a scaled canvas would shrink or grow them by the canvas's factor.
    if (go && parent) go->transform()->SetParent(parent, !go->rectTransform());
    World::EndBuild();
    return go;
}

GameObject* GameObject::Find(const std::string& name) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (GameObject* found = World::FindInTree(root, false, [&](GameObject* g) { return g->Name() == name; })) return found;
    return nullptr;
}

RectTransform* GameObject::rectTransform() const { return _rect; }

// Only the root's _scene counts; a child's own field keeps the scene it was created in and may be
// out of date.
Scene* GameObject::scene() const { return _transform->root()->gameObject()->_scene; }

bool GameObject::activeInHierarchy() const { return _activeInHierarchy && IsAlive(); }

void GameObject::RefreshActiveTree() {
    Transform* parent = _transform->parent();
    // Reads the parent's cached flag, so the refresh must run from the top down: under an inactive
    // parent, a child with _activeSelf true still gets false.
    _activeInHierarchy = _activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
    for (Transform* child : _transform->_children) child->gameObject()->RefreshActiveTree();
}

void GameObject::SetActive(bool active) {
    if (!IsAlive() || _activeSelf == active) return;
    // Taken before the refresh overwrites the cache, since World needs the old state to tell
    // whether anything really changed.
    bool was = activeInHierarchy();
    _activeSelf = active;
    RefreshActiveTree();
    World::OnHierarchyActiveChanged(this, was);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer is set before World hears of the component.
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    World::Attached(raw);
}

void GameObject::OnLogicDestroy() { World::DestroyGameObject(this); }

}  // namespace engine
