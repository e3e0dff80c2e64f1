#pragma once
#include <string>

#include "engine/core/Prefab.h"
#include "heroes/ClassHero.h"
#include "heroes/ConfigHeroInfo.h"
#include "heroes/HeroType.h"
#include "heroes/SpeciesHero.h"

/// The catalogue record of one hero type. The game only reads it; the setters are the authoring
/// side (the content loader, the scene builders that attach the object templates, tests).
class HeroConfig {
public:
    /// Stats of a level: 1 and 2 give their own record, every other value the level-3 one.
    const ConfigHeroInfo& GetData(int level) const;
    /// Shop price of a copy at `level`; unused by the rules (selling has its own formula).
    int GetPriceBuy(int level) const;
    /// Type name, "_", and the level-1 skill name.
    std::string ToString() const;

    const std::string& Icon() const { return m_icon; }
    HeroType HeroID() const { return _heroID; }
    const std::string& HeroName() const { return _heroName; }
    int Mana() const { return _mana; }
    float AttackSpeed() const { return _attackSpeed; }
    float BulletTime() const { return _bulletTime; }
    int Range() const { return _range; }
    float ResistanceMagicel() const { return _resistanceMagicel; }
    int Rank() const { return _rank; }
    int PriceBuy() const { return _priceBuy; }
    ClassHero Class() const { return _class; }
    SpeciesHero Species() const { return _species; }
    const engine::Prefab& PrefabHero() const { return _prefabHero; }
    const engine::Prefab& PrefabModel() const { return _prefabModel; }
    const engine::Prefab& PrefabBulletAir() const { return _bulletAir; }
    const engine::Prefab& PrefabImpactAir() const { return _impactFx; }
    const engine::Prefab& PrefabMuzzleFx() const { return _muzzleFxFx; }

    void SetIcon(std::string icon) { m_icon = std::move(icon); }
    void SetHeroID(HeroType id) { _heroID = id; }
    void SetHeroName(std::string name) { _heroName = std::move(name); }
    void SetMana(int mana) { _mana = mana; }
    void SetAttackSpeed(float seconds) { _attackSpeed = seconds; }
    void SetBulletTime(float seconds) { _bulletTime = seconds; }
    void SetRange(int cells) { _range = cells; }
    void SetResistanceMagicel(float v) { _resistanceMagicel = v; }
    void SetRank(int rank) { _rank = rank; }
    void SetPriceBuy(int price) { _priceBuy = price; }
    void SetClass(ClassHero c) { _class = c; }
    void SetSpecies(SpeciesHero s) { _species = s; }
    /// level 1..3; any other value is ignored.
    void SetLevel(int level, ConfigHeroInfo info);
    void SetPrefabHero(engine::Prefab p) { _prefabHero = std::move(p); }
    void SetPrefabModel(engine::Prefab p) { _prefabModel = std::move(p); }
    void SetPrefabBulletAir(engine::Prefab p) { _bulletAir = std::move(p); }
    void SetPrefabImpactAir(engine::Prefab p) { _impactFx = std::move(p); }
    void SetPrefabMuzzleFx(engine::Prefab p) { _muzzleFxFx = std::move(p); }

private:
    std::string m_icon;  // sprite name
    HeroType _heroID = HeroType::None;
    std::string _heroName;
    int _mana = 0;
    float _attackSpeed = 0.f;
    float _bulletTime = 0.2f;
    int _range = 0;
    float _resistanceMagicel = 0.f;
    int _rank = 0;
    int _priceBuy = 0;
    ClassHero _class = ClassHero::None;
    SpeciesHero _species = SpeciesHero::None;
    ConfigHeroInfo _level1;
    ConfigHeroInfo _level2;
    ConfigHeroInfo _level3;
    engine::Prefab _prefabHero;
    engine::Prefab _prefabModel;
    engine::Prefab _bulletAir;
    engine::Prefab _impactFx;
    engine::Prefab _muzzleFxFx;
};
