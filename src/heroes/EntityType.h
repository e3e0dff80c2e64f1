#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// The side a unit fights for.
enum class EntityType : int32_t {
    None = -1,
    Player = 0,
    Enemy = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<EntityType, 3> kEntityTypeNames{{
    {EntityType::None, "None"},
    {EntityType::Player, "Player"},
    {EntityType::Enemy, "Enemy"},
}};

inline std::string_view ToString(EntityType v) { return engine::EnumName(kEntityTypeNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, EntityType& out) { return engine::EnumParse(kEntityTypeNames, text, out); }
