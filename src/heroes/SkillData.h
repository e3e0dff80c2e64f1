/*
 * Holds one skill record as plain values that are set at construction and read through getters.
 * There are no setters, so changing a record means assigning a whole new one over it.
 */
#pragma once
#include <string>

#include "heroes/ImpactType.h"
#include "heroes/SkillName.h"
#include "heroes/SkillType.h"
#include "heroes/TargetType.h"

/// A skill description of the catalogue. Units cast no skills, so nothing in combat reads it.
class SkillData {
public:
    // Uses the member defaults below, so ToString on such a record gives "None_Stun_AOE_Opponent".
    SkillData() = default;
    // The description is taken by value and moved into place, which spares a copy for a temporary
    // string.
    SkillData(SkillName name, int damage, float coolDownTime, std::string description, int range, float durationActive,
              SkillType type, ImpactType impact, TargetType target)
        : _name(name), _damage(damage), _coolDownTime(coolDownTime), _description(std::move(description)),
          _range(range), _durationActive(durationActive), _type(type), _impact(impact), _target(target) {}

    SkillName Name() const { return _name; }
    int Damage() const { return _damage; }
    int Range() const { return _range; }
    float CoolDownTime() const { return _coolDownTime; }
    float DurationActive() const { return _durationActive; }
    // Returns a reference into the record, so it must not be kept longer than the record lives.
    const std::string& Description() const { return _description; }
    SkillType Type() const { return _type; }
    ImpactType Impact() const { return _impact; }
    TargetType Target() const { return _target; }

    /// "name_type_impact_target".
    std::string ToString() const;

private:
    SkillName _name = SkillName::None;
    int _damage = 0;
    float _coolDownTime = 0.f;
    std::string _description;
    int _range = 0;
    float _durationActive = 0.f;
    SkillType _type = SkillType::Stun;
    ImpactType _impact = ImpactType::AOE;
    TargetType _target = TargetType::Opponent;
};
