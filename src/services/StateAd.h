#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// State of an advert request; a show request returns only NOT_VAILABLE or SHOWING.
enum class StateAd : int32_t {
    NONE = 0,
    READY = 1,
    NOT_VAILABLE = 2,
    AVAILABLE = 3,
    SHOWING = 4,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<StateAd, std::string_view>, 5> kStateAdNames{{
    {StateAd::NONE, "NONE"},
    {StateAd::READY, "READY"},
    {StateAd::NOT_VAILABLE, "NOT_VAILABLE"},
    {StateAd::AVAILABLE, "AVAILABLE"},
    {StateAd::SHOWING, "SHOWING"},
}};

inline std::string_view ToString(StateAd v) {
    for (auto& [value, text] : kStateAdNames)
        if (value == v) return text;
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, StateAd& out) {
    for (auto& [value, n] : kStateAdNames)
        if (n == text) {
            out = value;
            return true;
        }
    return false;
}
