#pragma once
#include <optional>

#include "engine/core/Prefab.h"
#include "heroes/CombatFx.h"
#include "match/Singleton.h"

/// The object templates of visual effects, reached through Instance() once Init has run.
/// A field left empty creates nothing.
class EffectsFactory : public SingletonAsset<EffectsFactory> {
public:
    /// Every template slot, in the order of the fields.
    enum class Slot {
        FxDamaged,
        FxLose,
        FxWin,
        FxGameOver,
        FxLevelUp,
        FxEnemyDamage,
        FxDamageText,
        EffectLevel2,
        EffectLevel3,
        FxHeroLevelUp,
        EffectKnight,
        EffectClassUndead,
        EffectNightMage_King,
        FxCritDamage,
        EffectRegenHp,
        EffectRegenHpNature,
        EffectRegenMana,
        Count
    };

    const engine::Prefab& FxDamaged() const { return Get(Slot::FxDamaged); }
    const engine::Prefab& FxLose() const { return Get(Slot::FxLose); }
    const engine::Prefab& FxWin() const { return Get(Slot::FxWin); }
    const engine::Prefab& FxGameOver() const { return Get(Slot::FxGameOver); }
    const engine::Prefab& FxLevelUp() const { return Get(Slot::FxLevelUp); }
    const engine::Prefab& FxEnemyDamage() const { return Get(Slot::FxEnemyDamage); }
    /// The floating damage number (carries the floating text).
    const engine::Prefab& FxDamageText() const { return Get(Slot::FxDamageText); }
    const engine::Prefab& FxHeroLevelUp() const { return Get(Slot::FxHeroLevelUp); }
    const engine::Prefab& EffectKnight() const { return Get(Slot::EffectKnight); }
    const engine::Prefab& EffectClassUndead() const { return Get(Slot::EffectClassUndead); }
    const engine::Prefab& EffectNightMage_King() const { return Get(Slot::EffectNightMage_King); }
    const engine::Prefab& FxCritDamage() const { return Get(Slot::FxCritDamage); }
    const engine::Prefab& EffectRegenHp() const { return Get(Slot::EffectRegenHp); }
    const engine::Prefab& EffectRegenHpNature() const { return Get(Slot::EffectRegenHpNature); }
    const engine::Prefab& EffectRegenMana() const { return Get(Slot::EffectRegenMana); }
    /// The aura of a level-3 or level-2 hero; an empty template (none) for any other level.
    const engine::Prefab& GetEffectLevel(int level) const;

    const engine::Prefab& Get(Slot slot) const;
    void Set(Slot slot, engine::Prefab prefab);
    static const char* SlotName(Slot slot);
    /// The slot that supplies a combat effect; none for the pieces combat makes itself.
    static std::optional<Slot> SlotFor(CombatFx::Id id);

    /// Registers this asset as the instance and hands its templates to the combat effects, so
    /// combat looks them up through this factory.
    void Init() override;

private:
    engine::Prefab _slots[static_cast<size_t>(Slot::Count)];
};
