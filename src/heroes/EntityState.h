#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// Names of a unit's states; behaviours hold their state as the installed per-frame step.
enum class EntityState : int32_t {
    Search = 0,
    Attack = 1,
    Skill = 2,
    Stand = 3,
    Die = 4,
    Stun = 5,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<EntityState, 6> kEntityStateNames{{
    {EntityState::Search, "Search"},
    {EntityState::Attack, "Attack"},
    {EntityState::Skill, "Skill"},
    {EntityState::Stand, "Stand"},
    {EntityState::Die, "Die"},
    {EntityState::Stun, "Stun"},
}};

inline std::string_view ToString(EntityState v) { return engine::EnumName(kEntityStateNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, EntityState& out) { return engine::EnumParse(kEntityStateNames, text, out); }
