#pragma once
#include "economy/SlotHeroType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "heroes/HeroType.h"

class Hero;
namespace engine {
class SpriteRenderer;
}

/// One bench slot: a square on the ground that holds at most one waiting hero. Its tile is white
/// while free and red while taken. The bench passes it the touches that fall on its square.
class SlotHero : public engine::Behaviour {
public:
    SlotHeroType Type() const { return _type; }
    /// Stores the type and tints the tile; Empty also forgets the hero.
    void SetType(SlotHeroType type);
    ::Hero* Hero() const { return _hero.Get(); }
    int SlotID() const { return _slotID; }
    void SetSlotID(int id) { _slotID = id; }
    float Distance() const { return _distance; }
    void SetDistance(float d) { _distance = d; }

    /// The slot takes a hero: it becomes the hero's slot and return position, then the hero goes
    /// there by a 0.5 s jump or at once.
    void SetHero(::Hero* hero, bool isJump);
    /// Creates a new level-1 hero of the type here from its template; nullptr when the template
    /// carries no hero (the slot then stays free).
    ::Hero* SetHero(const engine::Prefab& prefab, HeroType type);
    /// Within _distance of the centre on x and z, bounds included; height is ignored.
    bool IsOverlap(const engine::Vector3& point) const;

    bool OnTouchPressed(const engine::Vector3& point);
    bool OnTouchMoved(const engine::Vector3& point);
    void OnTouchReleased(const engine::Vector3& point, bool& isTouchEnd);

    engine::Color Tint() const { return _tint; }

protected:
    void Awake() override;

private:
    SlotHeroType _type = SlotHeroType::Empty;
    engine::Ref<::Hero> _hero;
    int _slotID = 0;
    float _distance = 0.5f;
    engine::Ref<engine::SpriteRenderer> _tile;
    engine::Color _tint = engine::Color::White();
};
