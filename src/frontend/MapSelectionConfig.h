#pragma once
#include <vector>

#include "frontend/MapDataSelection.h"

/// The maps in carousel order.
class MapSelectionConfig {
public:
    MapSelectionConfig() = default;
    explicit MapSelectionConfig(std::vector<MapDataSelection> list) : maps(std::move(list)) {}

    const std::vector<MapDataSelection>& Data() const { return maps; }
    void Add(MapDataSelection map) { maps.push_back(std::move(map)); }
    /// Position of the first map with this id, or -1.
    int FindIndex(IdMapSelection idMap) const;
    /// The first map with this id, or none.
    const MapDataSelection* Find(IdMapSelection idMap) const;

private:
    std::vector<MapDataSelection> maps;
};
