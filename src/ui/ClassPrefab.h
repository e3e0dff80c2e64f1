#pragma once
#include <utility>

#include "engine/core/Prefab.h"

/// One object template for a whole class: the scene builder registers it, instances and spawns
/// are made from it. Owner only keeps each class's template apart.
template <class Owner> class ClassPrefab {
public:
    static void SetPrefab(engine::Prefab prefab) { Slot() = std::move(prefab); }
    static const engine::Prefab& GetPrefab() { return Slot(); }

private:
    static engine::Prefab& Slot() {
        static engine::Prefab p;
        return p;
    }
};
