#pragma once
#include <climits>

#include "engine/render/SpriteRenderer.h"

namespace engine {

/// A sprite drawn behind the whole world, whatever way it faces: it always belongs to the
/// ground pass, which draws first, and sorts before everything in it. Made for a picture that
/// hangs in front of a camera and fills its view (see the match background).
class BackdropRenderer : public SpriteRenderer {
public:
    /// The order a new backdrop gets: below anything a layout gives a world renderer.
    static constexpr int kBackdropOrder = INT_MIN / 2;

    BackdropRenderer() { SetSortingOrder(kBackdropOrder); }

    bool IsGround() const override { return true; }
    void Render(RenderContext& ctx) override;
};

}  // namespace engine
