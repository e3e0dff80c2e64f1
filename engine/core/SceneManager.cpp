/*
 * Keeps scene builders by name and switches between scenes in two phases. A load request only
 * records a name and, for async loads, a shared handle; ProcessPending, called once per World
 * step, later carries it out through Activate. A newer request replaces one still waiting.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) { return _builders.count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : _builders) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("LoadScene: no scene named '{}'", name);
        return;
    }
    _pending = name;
    // With no handle set, ProcessPending switches at its next call instead of waiting for progress
    // or allowSceneActivation.
    _pendingOp.reset();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        Log::Error("LoadSceneAsync: no scene named '{}'", name);
        op->_done = true;
        return op;
    }
    _pending = name;
    _pendingOp = op;
    return op;
}

Scene* SceneManager::GetActiveScene() {
    if (!_active) _active = std::make_unique<Scene>("Untitled");
    return _active.get();
}

Scene* SceneManager::PersistentScene() {
    if (!_persistent) _persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return _persistent.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    if (_active) out.push_back(_active.get());
    if (_persistent) out.push_back(_persistent.get());
    return out;
}

void SceneManager::AddSceneLoadedListener(Listener l) { _listeners.push_back(std::move(l)); }

void SceneManager::ProcessPending() {
    if (_pending.empty()) return;
    if (_pendingOp) {
        // Building a scene takes no loading time here: the data is ready one frame after the request.
        if (_pendingOp->_progress < 0.9f) {
            _pendingOp->_progress = 0.9f;
            return;
        }
        if (!_pendingOp->allowSceneActivation) return;
    }
    // The request is taken out before Activate, so a LoadScene made by a builder, Awake or
    // listener is kept for the next call.
    std::string name;
    name.swap(_pending);
    auto op = std::move(_pendingOp);
    Activate(name);
    if (op) {
        op->_progress = 1.f;
        op->_done = true;
        if (op->completed) op->completed();
    }
}

void SceneManager::Activate(const std::string& name) {
    if (_active) {
        for (GameObject* root : _active->GetRootGameObjects()) Object::Destroy(root);
        _active->_loaded = false;
        // The old scene's objects are freed at the end of this frame; their scene must outlive them.
        World::FlushDestroyed();
        _active.reset();
    }
    _active = std::make_unique<Scene>(name);
    // Components attached during the build are queued; EndBuild wakes them once the builder has
    // made everything, and before the listeners run.
    World::BeginBuild();
    _builders[name]();
    World::EndBuild();
    // Iterates over a copy because a listener may add another, which could reallocate the vector.
    auto listeners = _listeners;
    for (auto& l : listeners) l(_active.get());
}

// World::Reset destroys and flushes the root objects first, since freeing a root still reads its
// scene's _roots.
void SceneManager::Reset() {
    _active.reset();
    _persistent.reset();
    _pending.clear();
    _pendingOp.reset();
    _listeners.clear();
}

}  // namespace engine
