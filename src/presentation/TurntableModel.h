#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ChildComponentCache.h"
#include "engine/core/Ref.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Shows a turn of a model made of flat unit pictures as a turn: the picture is a card that
/// holds the unit's facing, so its width follows the angle (edge-on at a quarter turn, mirrored
/// at the back), and the model stands on a pedestal whose pointer sweeps round with it (in
/// place of the pictures' own shadows). Goes on the object that turns.
class TurntableModel : public engine::Behaviour {
public:
    /// The narrowest the card is drawn, so an edge-on unit never vanishes.
    static constexpr float kEdge = 0.08f;
    /// The card's width for a facing `forward` seen along a camera whose right is `right`.
    static float WidthFor(const engine::Vector3& forward, const engine::Vector3& right);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void PlacePedestal(const engine::BillboardRenderer& card);
    engine::Ref<engine::Transform> _pedestal;
    engine::Ref<engine::GameObject> _placedFor;
    engine::ChildComponentCache<engine::BillboardRenderer> _cards;
};
