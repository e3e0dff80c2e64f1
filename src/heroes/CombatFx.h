#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"

/// The effect and piece templates combat shows (shield, revival, auras, stars, crit text, the
/// crystal strike). Combat code asks for them here and only here, so the game's effect factory
/// can take over the lookup in one place. Slots without a template create nothing.
class CombatFx {
public:
    enum class Id {
        EffectKnight,
        EffectClassUndead,
        EffectRegenHpNature,
        EffectNightMage_King,
        EffectRegenHp,
        FxCritDamage,
        FxEnemyDamage,
        FxLevelUp,
        FxHeroLevelUp,
        EffectLevel2,
        EffectLevel3,
        Star,
        Count
    };

    static void Register(Id id, engine::Prefab prefab);
    static const engine::Prefab& Get(Id id);
    /// A copy under parent at local position 0, keeping its world rotation and scale.
    static engine::GameObject* Create(Id id, engine::Transform* parent);
    /// A copy with no parent at a world position.
    static engine::GameObject* CreateAt(Id id, const engine::Vector3& position);
    /// The aura template of a hero level: level 2 and 3 have one, others none.
    static Id LevelEffect(int level) { return level == 3 ? Id::EffectLevel3 : Id::EffectLevel2; }
    static void Reset();

private:
    static inline std::array<engine::Prefab, static_cast<size_t>(Id::Count)> _prefabs{};
};
