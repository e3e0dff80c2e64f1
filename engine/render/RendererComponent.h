#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class RenderContext;

/// Base of everything drawn in the world through the camera. The world pass draws ground
/// pieces first (things lying on the board): the still ones, then those that animate on their
/// own, then the rest; within each, lower sortingOrder first, and at equal order farther first
/// (back to front).
class RendererComponent : public Behaviour {
public:
    RendererComponent() { _isRenderer = true; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Drawn in the ground pass.
    virtual bool IsGround() const { return false; }
    /// Looks different every frame by itself (a running effect): a ground piece that animates is
    /// drawn over the still ground, which the backends then keep drawn from frame to frame.
    virtual bool IsAnimated() const { return false; }
    /// The point whose depth sorts this renderer.
    virtual Vector3 SortPoint() const;
    virtual void Render(RenderContext& ctx) = 0;

private:
    int _sortingOrder = 0;
};

}  // namespace engine
