#pragma once
#include <memory>
#include <vector>

#include "engine/art/ArtImage.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "heroes/HeroType.h"
#include "presentation/HeroArt.h"

namespace engine {
class BillboardRenderer;
}
class ArtConfig;
class Hero;
class UnitAnimator;

/// Shows a hero as its art-set unit: picks the frame of the unit's real state each frame (idle
/// loop, move frames along jumps, attack frames timed so the blow lands at the hero's bullet
/// time, hit frames with a flash when it loses hit points) in its side's team colour, with the
/// sounds of its blows, hits, fall and merges. It only reads the unit, never changes it, so a
/// battle plays the same with or without art.
class UnitSprite : public engine::Behaviour {
public:
    /// World units per pixel of the unit pictures (a 72-pixel frame stands two cells tall).
    static constexpr float kPixelsPerUnit = 36.f;
    /// The tallest a unit stands, in world units: a third over the set's 72-pixel frame, so the
    /// set's outsized monsters (a dragon's frame is 200 pixels) do not hide the cells about them.
    static constexpr float kTallest = 96.f / kPixelsPerUnit;
    /// Share of the picture below the unit's feet: the set draws units centred on their tile.
    static constexpr float kFeet = 0.24f;

    void Init(HeroType type, std::shared_ptr<const ArtConfig> art, float bulletTime, bool ranged);
    /// Leaves the death frames and a fade at the unit's place (the unit itself is hidden at once).
    void LeaveDeathGhost();

protected:
    void LateUpdate() override;

private:
    struct Frames {
        std::vector<engine::ArtImagePtr> idle, move, attack, hit, death;
    };
    bool Resolve();

    std::shared_ptr<const ArtConfig> _art;
    const HeroArt* _hero = nullptr;
    float _bulletTime = 0.3f;
    bool _ranged = false;
    bool _resolved = false;
    Frames _frames;
    engine::Ref<engine::BillboardRenderer> _billboard;
    engine::Ref<UnitAnimator> _animator;
    engine::Ref<Hero> _unit;
    bool _unitLooked = false;
    unsigned _attacks = 0;
    float _attackTime = -1.f;
    float _idleTime = 0.f, _moveTime = 0.f;
    float _hitTime = -1.f;
    int _lastHp = -1;
    int _level = 0;
};
