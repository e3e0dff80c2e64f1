#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "heroes/ArmorBonusComponent.h"
#include "heroes/ArmorComponent.h"
#include "heroes/AttackSpeedComponent.h"
#include "heroes/ClassHero.h"
#include "heroes/DamageComponent.h"
#include "heroes/EntityType.h"
#include "heroes/HeroType.h"
#include "heroes/HpComponent.h"
#include "heroes/ManaComponent.h"
#include "heroes/SpeciesHero.h"
#include "heroes/UnitReadout.h"

class Entity;
class HeroConfig;
class EntityInfoManager;

/// The component on every unit, player hero or enemy: ties a catalogue record and a level to the
/// six stat objects and to the unit's behaviour, and carries the unit through bench, board,
/// battle, death, reset, merge and sale. Subscribes to the sale and the five trait events when it
/// wakes and removes them when it is destroyed.
class Hero : public engine::Behaviour {
public:
    static inline const engine::Vector3 OffsetFxDamaged{0.f, 1.f, 0.f};

    // Template data.
    void SetConfig(const HeroConfig* config);
    const HeroConfig* Config() const { return _config; }
    void SetStarParrent(engine::Transform* starParrent) { _starParrent = starParrent; }
    engine::Transform* StarParrent() const { return _starParrent.Get(); }

    // Catalogue and stat read-outs.
    int DamageMedium() const { return _damageCmp.DamageMedium(); }
    float AttackSpeed() const { return _attackSpeedCmp.AttackSpeed(); }
    float BulletTime() const;
    int Range() const;
    int Rank() const;
    ClassHero Class() const;
    SpeciesHero Species() const;
    int PriceBuy() const;
    int HpTotal() const { return _hpCmp.TotalHp(); }
    int Hp() const { return _hpCmp.Hp(); }
    int Mana() const { return _manaCmp.Mana(); }
    float Armor() const { return _armorCmp.Armor(); }
    int Level() const { return _level; }
    ::HeroType HeroType() const { return _heroType; }
    const std::vector<ClassHero>& ClassApply() const { return _classApply; }
    const std::vector<SpeciesHero>& SpeciesApply() const { return _speciesApply; }
    /// The projectile of a ranged type and the hit effect of a melee one (empty without a record).
    const engine::Prefab& PrefabBulletAir() const;
    const engine::Prefab& PrefabImpactAir() const;
    ::Entity* Entity();
    bool IsOnBoard() const { return _isOnBoard; }
    engine::Vector2Int Node() const { return _nodeInit; }
    int SlotHeroID() const { return _slotHeroID; }
    void SetSlotHeroID(int id) { _slotHeroID = id; }
    bool IsSelling() const { return _isSelling; }
    void SetIsSelling(bool v) { _isSelling = v; }
    void SetBackPosition(const engine::Vector3& p) { _backPosition = p; }
    bool IsStart() const { return _isStart; }
    bool IsActiveUnDead() const { return _isActiveUnDead; }
    bool IsAppearUndead() const { return _isAppearUndead; }
    /// A saved hero keeps having had the Undead trait.
    void SetIsAppearUndead(bool v) { _isAppearUndead = v; }
    /// The side of its behaviour (None without one).
    EntityType Side();

    HpComponent& HpCmp() { return _hpCmp; }
    ManaComponent& ManaCmp() { return _manaCmp; }
    ArmorComponent& ArmorCmp() { return _armorCmp; }
    ArmorBonusComponent& ArmorHpCmp() { return _armorHpCmp; }
    DamageComponent& DamageCmp() { return _damageCmp; }
    AttackSpeedComponent& AttackSpeedCmp() { return _attackSpeedCmp; }

    /// Type, level and rank joined by "_".
    virtual std::string ToString() const;
    /// Rebuilds the six stat objects from the catalogue (battle start, level-up).
    virtual void InitCmp();
    /// The attacker's reaction to its own hit: mana, shield chance, hit effect, life steal.
    virtual void OnAttacked();
    virtual void OnSearch() {}
    /// Back to its placement cell, alive and at rest (start of a preparation phase).
    virtual void OnReset();
    virtual void OnDie();
    /// The victim's intake: armor, shield, hit points, mana, death.
    virtual void OnDamage(int damage);
    /// Hit points the last OnDamage took (0 when it was ignored), for the battle meters.
    int HpLostLastHit() const { return _hpLostLastHit; }

    void SetEntity(::Entity* entity);
    void AddClassApply(ClassHero c) { _classApply.push_back(c); }
    void AddSpeciesApply(SpeciesHero s) { _speciesApply.push_back(s); }
    void InitApplyClassSpecies();
    void SetEffectLevel(int level);
    /// An enemy's spawn level (capped at 3) with its model scale and aura.
    void SetLevel(int level);
    /// A battle begins for this unit.
    void OnStart();

    void OnJoinSlot(int slotID);
    void OnBackSlot(int slotBackID, bool isTouch, bool isJump);
    void OnJoinBoardPlay(const engine::Vector3& position, engine::Vector2Int node);
    void OnMoveTo(const engine::Vector3& position);
    void OnBack();

    /// The copy that stays in a merge: one level up, bigger, new stars.
    void OnLevelUp();
    /// A copy absorbed in a merge: leaves its cell, jumps onto hero and is removed.
    void OnGross(Hero* hero);
    void OnSellHero(Hero* hero);
    void OnKill(bool isEmpty);

    int Damage(bool isAttack) { return _damageCmp.Damage(isAttack); }
    void AttackEffect();
    void OnCritDamage(int damage);
    void OnRegenedHp();
    /// Sends this enemy's strike to the crystal (2 s after a round ends).
    void OnAttackMainGame();

    // Trait events.
    void OnDemoSpeciesApply(EntityType type, int damage, float armor);
    void OnPriestApply(EntityType type, int manaRegenBonus);
    void OnWarlockApply(EntityType type, float factorHpBonusAttacking);
    void OnKingApply(EntityType type, float factorHp);
    void OnNightMageQueenApply(EntityType type, SpeciesHero species, float factorHp);

    // Bonus forwarding for the trait effects.
    void OnBonusArmor(float armor) { _armorCmp.OnBonus(armor); }
    void OnBonusFactorArmor(float factor) { _armorCmp.OnBonusFactor(factor); }
    void OnBonusArmorHp(int armor, float factorActive) { _armorHpCmp.OnBonusArmorHp(armor, factorActive); }
    void OnBonusDamage(int damage) { _damageCmp.OnBonusDamage(damage); }
    void OnBonusDamageFactor(float factor) { _damageCmp.OnBonusDamageFactor(factor); }
    void OnBonusFactorCritDamage(float factor) { _damageCmp.OnBonusFactorCritDamage(factor); }
    void OnBonusMana(int mana) { _manaCmp.OnBonusMana(mana); }
    void OnBonusManaRegen(int manaRegen) { _manaCmp.OnBonusManaRegen(manaRegen); }
    void OnBonusFullMana() { _manaCmp.OnBonusFullMana(); }
    void OnBonusHp(int hp) { _hpCmp.OnBonusHp(hp); }
    void OnBonusHpFactor(float factor) { _hpCmp.OnBonusFactorHp(factor); }
    void OnAttackRegenHp(int hp) { _hpCmp.OnAttackRegenHp(hp); }
    void OnAttackRegenHpFactor(float factor) { _hpCmp.OnAttackRegenHpFactor(factor); }
    void OnBonusHpPerSecond(int hp) { _hpCmp.OnBunosHpRegenPerSecond(hp); }
    void OnBonusAttackSpeed(float at) { _attackSpeedCmp.OnBonus(at); }
    void OnBonusAttackSpeedFactor(float factor) { _attackSpeedCmp.OnBonusFactor(factor); }
    void OnRevivalHp(float factorRevival, float factorHp);

    /// The unit as the console's dump shows it.
    UnitReadout Readout();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitEventClassSpecies();
    void DestroyEventClassSpeices();
    void ReadScaleModel();
    void ScaleModel(float factor);
    void CreateStars();
    void OnHpChanged(int hp);
    void OnManaChanged(int mana);
    void ApplySideTraits();
    bool SideIs(EntityType type);

    HpComponent _hpCmp;
    ManaComponent _manaCmp;
    ArmorComponent _armorCmp;
    ArmorBonusComponent _armorHpCmp;
    DamageComponent _damageCmp;
    AttackSpeedComponent _attackSpeedCmp;
    int _level = 1;
    std::vector<ClassHero> _classApply;
    std::vector<SpeciesHero> _speciesApply;
    bool _isBonusDemo = false;
    bool _isBonusPriest = false;
    bool _isBonusWalock = false;
    bool _isActiveUnDead = false;
    bool _isAppearUndead = false;
    ::HeroType _heroType = ::HeroType::None;
    const HeroConfig* _config = nullptr;  // catalogue asset, lives for the whole run
    engine::Ref<EntityInfoManager> _infoViewCmp;
    engine::Ref<engine::Transform> _starParrent;
    bool _isSelling = false;
    engine::Ref<::Entity> _entityControl;
    engine::Ref<engine::GameObject> _effectLevel;
    int _slotHeroID = 0;
    bool _isOnBoard = false;
    engine::Vector2Int _nodeInit;
    engine::Vector3 _backPosition{0.f};
    bool _isStart = false;
    float _scaleModel = 0.f;
    bool _hasStats = false;  // InitCmp has run at least once
    int _hpLostLastHit = 0;
};
