#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ChildComponentCache.h"
#include "engine/core/Ref.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/math/Rect.h"

namespace engine {
class RectTransform;
}

/// Keeps the unit pictures under its object inside an interface rectangle on screen, whatever
/// the screen's shape: when a picture's visible part would reach past the rectangle, this
/// object shrinks about its origin (the unit's feet) until it fits, and goes back to a scale
/// of one, to fit again from there, when another model is shown or the rectangle changes on
/// screen (a resized window, another interface scale). Goes on a parent of the model holder,
/// so the holder keeps its own scale.
class ModelAreaFit : public engine::Behaviour {
public:
    void SetArea(engine::RectTransform* area) { _area = area; }
    /// The screen rectangle (pixels from the bottom left) the pictures' visible parts take now; empty
    /// when no picture is shown.
    engine::Rect PicturesOnScreen() const;

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> _area;
    engine::Ref<engine::GameObject> _model;
    engine::Rect _box;  // the rectangle on screen the scale was fitted to
    mutable engine::ChildComponentCache<engine::BillboardRenderer> _cards;
};
