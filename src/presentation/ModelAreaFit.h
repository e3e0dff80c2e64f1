#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class RectTransform;
}

/// Keeps the unit pictures under its object inside an interface rectangle on screen, whatever
/// the screen's shape: when a picture's visible part would reach past the rectangle, this
/// object shrinks about its origin (the unit's feet) until it fits, and goes back to a scale
/// of one when another model is shown. Goes on a parent of the model holder, so the holder
/// keeps its own scale.
class ModelAreaFit : public engine::Behaviour {
public:
    void SetArea(engine::RectTransform* area) { _area = area; }
    /// The screen rectangle (pixels from the bottom left) the pictures' visible parts take now; empty
    /// when no picture is shown.
    engine::Rect PicturesOnScreen() const;

protected:
    void LateUpdate() override;

private:
    engine::GameObject* Model() const;
    engine::Ref<engine::RectTransform> _area;
    engine::Ref<engine::GameObject> _model;
};
