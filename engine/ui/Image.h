#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite stretched over its rectangle (a plain colour without a sprite).
/// Sliced draws a nine-slice sprite with fixed corners; Filled shows only fillAmount of it,
/// from the left (horizontal), the bottom (vertical) or as a clock sweep (radial), which is
/// what bars and timers drive. preserveAspect fits a Simple or Filled sprite inside the
/// rectangle without stretching it.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr s) { _sprite = std::move(s); }
    Type type() const { return _type; }
    void SetType(Type t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial: where the sweep starts, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    bool fillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool c) { _clockwise = c; }
    float fillAmount() const { return _fill; }
    /// Clamped to 0..1.
    void SetFillAmount(float f) { _fill = f < 0.f ? 0.f : (f > 1.f ? 1.f : f); }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool p) { _preserveAspect = p; }

    /// The rectangle the sprite actually covers (after preserveAspect).
    Rect DrawRect() const;
    void Populate(DrawList& list, float groupAlpha, const Placement& at) override;

private:
    Rect DrawRect(const Rect& screen) const;
    /// `scale`: the vertical world scale, which the margins keep.
    void DrawSliced(DrawList& list, const Rect& r, const Color& c, float scale) const;
    void DrawFilled(DrawList& list, const Rect& r, const Color& c) const;

    SpritePtr _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _clockwise = true;
    float _fill = 1.f;
    bool _preserveAspect = false;
};

}  // namespace engine
