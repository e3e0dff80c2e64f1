#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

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

    /// Adds what it draws. groupAlpha comes from the canvas groups above it.
    virtual void Populate(DrawList& list, float groupAlpha) = 0;

protected:
    Color FinalColor(float groupAlpha) const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
