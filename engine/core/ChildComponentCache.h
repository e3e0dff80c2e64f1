#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

/// The components of type T in an object's subtree (itself included), looked up again only when
/// the world's structure has changed since the last look, so a per-frame reader does not walk
/// the subtree every frame. What it returns leaves out destroyed ones and those on inactive objects.
template <class T> class ChildComponentCache {
public:
    const std::vector<T*>& Get(const GameObject* root) {
        if (root != _root || World::StructureVersion() != _version) {
            _root = root;
            _version = World::StructureVersion();
            _found.clear();
            if (root)
                for (T* t : root->GetComponentsInChildren<T>(true)) _found.emplace_back(t);
        }
        _shown.clear();
        for (const Ref<T>& t : _found)
            if (T* c = t.Get(); c && c->gameObject()->activeInHierarchy()) _shown.push_back(c);
        return _shown;
    }

private:
    const GameObject* _root = nullptr;
    uint64_t _version = 0;
    std::vector<Ref<T>> _found;
    std::vector<T*> _shown;
};

}  // namespace engine
