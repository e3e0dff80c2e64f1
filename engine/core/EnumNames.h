#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// A table of (value, name) pairs for an enumeration, used by data files and logs.
template <class E, size_t N>
using EnumNameTable = std::array<std::pair<E, std::string_view>, N>;

/// The name of v in the table, or "?".
template <class E, size_t N>
constexpr std::string_view EnumName(const EnumNameTable<E, N>& table, E v) {
    for (auto& [value, text] : table)
        if (value == v) return text;
    return "?";
}

/// The name of v as a player reads it: the words a name joins with '_' are shown apart.
template <class E, size_t N>
std::string EnumDisplayName(const EnumNameTable<E, N>& table, E v) {
    std::string text(EnumName(table, v));
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

/// Reads a value by its name; false (and out unchanged) for an unknown name.
template <class E, size_t N>
constexpr bool EnumParse(const EnumNameTable<E, N>& table, std::string_view text, E& out) {
    for (auto& [value, name] : table)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}

}  // namespace engine
