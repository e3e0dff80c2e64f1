#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class DrawList;
class RectTransform;

/// Base of everything the interface draws (images, texts). It draws over its RectTransform's
/// rectangle in the colour times the tint (the tint is the widget state's colour, set by
/// buttons) times the canvas groups' alpha. With raycastTarget it catches the pointer.
class Graphic : public Behaviour {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    const Color& tint() const { return _tint; }
    void SetTint(const Color& c) { _tint = c; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform* rectTransform() const;
    /// The screen rectangle (pixels, lower-left origin); empty without a RectTransform.
    Rect ScreenRect() const;
    /// Whether a screen point hits it (inside its rectangle).
    virtual bool Raycast(const Vector2& screen) const;

    /// Where it lies: its screen rectangle and its RectTransform's world scale.
    struct Placement {
        Rect screen;
        Vector2 scale{1.f};
    };
    /// Worked out from its RectTransform (an empty rectangle and scale 1 without one).
    Placement OwnPlacement() const;
    /// Adds what it draws at `at`. groupAlpha comes from the canvas groups above it. The canvas
    /// passes what its walk down the hierarchy laid out, which spares every graphic working its
    /// ancestors' layout out again.
    virtual void Populate(DrawList& list, float groupAlpha, const Placement& at) = 0;

protected:
    Color FinalColor(float groupAlpha) const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
