#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// The side a unit fights for.
enum class EntityType : int32_t {
    None = -1,
    Player = 0,
    Enemy = 1,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<EntityType, std::string_view>, 3> kEntityTypeNames{{
    {EntityType::None, "None"},
    {EntityType::Player, "Player"},
    {EntityType::Enemy, "Enemy"},
}};

inline std::string_view ToString(EntityType v) {
    for (auto& [value, text] : kEntityTypeNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, EntityType& out) {
    for (auto& [value, name] : kEntityTypeNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}
