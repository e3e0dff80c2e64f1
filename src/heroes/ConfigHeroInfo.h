#pragma once
#include "heroes/HeroData.h"
#include "heroes/SkillData.h"

/// One level of a hero type: its stats and its skill record.
class ConfigHeroInfo {
public:
    ConfigHeroInfo() = default;
    ConfigHeroInfo(HeroData hero, SkillData skill) : _hero(hero), _skill(std::move(skill)) {}

    const HeroData& Hero() const { return _hero; }
    const SkillData& Skill() const { return _skill; }

private:
    HeroData _hero;
    SkillData _skill;
};
