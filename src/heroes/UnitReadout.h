#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "heroes/ClassHero.h"
#include "heroes/EntityType.h"
#include "heroes/HeroType.h"
#include "heroes/SpeciesHero.h"

/// What the automation console's dump shows of one unit. Outside a battle the figures are those
/// of the hero's last stat rebuild, or its level's base values before its first battle.
struct UnitReadout {
    HeroType type = HeroType::None;
    int level = 1;
    EntityType side = EntityType::None;
    engine::Vector2Int node;
    int hp = 0;
    int hpTotal = 0;
    int mana = 0;
    bool dying = false;
    float armor = 0.f;     // with bonuses
    int damage = 0;        // medium damage with bonuses
    float interval = 0.f;  // attack interval in seconds, after bonuses
    std::vector<SpeciesHero> species;  // in the order applied this battle
    std::vector<ClassHero> classes;
};
