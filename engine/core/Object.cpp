/*
 * Ties an object's lifetime to the World's handle table: construction registers it, and
 * destruction or invalidation gives the handle back. Destroy calls pass through here to the type's
 * own logic or to World's delayed queue.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

Object::Object() : _handle(World::RegisterObject(this)) {
    static uint64_t made = 0;
    _creationOrder = ++made;
}

Object::~Object() {
    if (_handle.index) World::ReleaseHandle(_handle);
}

void Object::Invalidate() {
    _destroyed = true;
    if (_handle.index) World::ReleaseHandle(_handle);
    // With the handle nulled, the destructor skips a second release of a slot that may already be
    // reused.
    _handle = {};
}

void Object::Destroy(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    obj->OnLogicDestroy();
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    // Written as a negation so that a NaN delay also destroys at once.
    if (!(delay > 0.f)) {
        Destroy(obj);
        return;
    }
    World::DestroyLater(obj, delay);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        auto* c = dynamic_cast<Component*>(obj);
        go = c ? c->gameObject() : nullptr;
    }
    if (!go) return;
    World::KeepAcrossLoads(go);
}

bool Object::IsLive(Handle h) { return World::ResolveHandle(h) != nullptr; }
Object* Object::Resolve(Handle h) { return World::ResolveHandle(h); }
size_t Object::LiveCount() { return World::LiveObjects(); }

}  // namespace engine
