#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

/// The phase of a match.
enum class StatusBattle : int32_t {
    Start = 0,
    Prepare = 1,
    Ready = 2,
    Battle = 3,
    EndRound = 4,
    Waiting = 5,
    EndMatch = 6,
};

/// Value names in declaration order, for data files and logs.
inline constexpr engine::EnumNameTable<StatusBattle, 7> kStatusBattleNames{{
    {StatusBattle::Start, "Start"},
    {StatusBattle::Prepare, "Prepare"},
    {StatusBattle::Ready, "Ready"},
    {StatusBattle::Battle, "Battle"},
    {StatusBattle::EndRound, "EndRound"},
    {StatusBattle::Waiting, "Waiting"},
    {StatusBattle::EndMatch, "EndMatch"},
}};

inline std::string_view ToString(StatusBattle v) { return engine::EnumName(kStatusBattleNames, v); }
/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, StatusBattle& out) { return engine::EnumParse(kStatusBattleNames, text, out); }
