#pragma once
#include "engine/core/Prefab.h"

/// The board's object templates: the two alternating cell looks. A cell is a CellPoint with a
/// flat "Sprite" child that carries the tinted sprite.
class BoardTemplates {
public:
    static engine::Prefab CellPoint();
    static engine::Prefab CellPoint2();
};
