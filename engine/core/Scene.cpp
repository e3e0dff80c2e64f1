/*
 * Builds a fresh list of root objects, skipping roots already marked destroyed but not yet
 * flushed.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (Transform* t : _roots)
        if (t->IsAlive()) out.push_back(t->gameObject());
    return out;
}

}  // namespace engine
