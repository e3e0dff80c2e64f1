/*
 * Looks maps up by id with a linear scan, so carousel order decides between duplicates.
 */
#include "frontend/MapSelectionConfig.h"

int MapSelectionConfig::FindIndex(IdMapSelection idMap) const {
    for (size_t i = 0; i < maps.size(); ++i)
        if (maps[i].Id() == idMap) return static_cast<int>(i);
    return -1;
}

// The pointer refers into the vector, so a later Add may invalidate it.
const MapDataSelection* MapSelectionConfig::Find(IdMapSelection idMap) const {
    const int i = FindIndex(idMap);
    return i < 0 ? nullptr : &maps[static_cast<size_t>(i)];
}
