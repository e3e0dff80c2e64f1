#pragma once
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"

class HeroConfig;
class UIRandomHero;
namespace engine {
class Camera;
}

/// The match's shop, bench and sell-popup pieces of the "MainGame" scene: the bench with its
/// slot tiles, the two drag markers, and one canvas holding the shop panel (five offer cards,
/// re-roll, lock, advert, close and the test panel) and the sell popup. Buttons carry their
/// console names (shop.*, sell.*).
class ShopLayout {
public:
    static constexpr int kOfferSlots = 5;
    // Above the top bar's canvas: the shop and the sell popup are opened on purpose and close at Ready.
    static constexpr int kSortingOrder = 20;

    /// The bench, markers and touch manager set-up; call before the crystal and the controller
    /// are created, so the shop hears the first phase change before them.
    /// Returns the shop panel. With `overGround` the bench slots are panes, like the board's cells
    /// over painted ground.
    static UIRandomHero* Build(const engine::Vector3& benchPosition, engine::Camera* camera, bool overGround = false);
    /// A bench slot: a flat tile with the SlotHero.
    static engine::Prefab SlotTemplate(bool overGround = false);
    /// The flat interface model of a hero type (shop cards, sell popup).
    static engine::Prefab DisplayModel(const HeroConfig* config);
    /// Gives a record its display model when it has none.
    static void AttachTo(HeroConfig& config);
};
