#pragma once
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"

/// The board's object templates: the two alternating cell looks. A cell is a CellPoint with a
/// flat "Sprite" child that carries the tinted sprite; over a painted ground the cells are
/// see-through panes instead of solid tiles.
class BoardTemplates {
public:
    /// A cell's sprite: the solid tile or, over painted ground, the pane; the alternate is the
    /// checkerboard's second look.
    static engine::SpritePtr CellLook(bool alternate, bool overGround);
    static engine::Prefab CellPoint(bool overGround = false);
    static engine::Prefab CellPoint2(bool overGround = false);
};
