#pragma once
#include <string>

/// The texts the match screen composes: numbers, colour tags and the bonus parts of the hero panel.
class HudText {
public:
    static constexpr const char* kYellow = "#ffff00ff";
    static constexpr const char* kRed = "#ff0000ff";
    static constexpr const char* kGreen = "#008000ff";
    static constexpr const char* kWhite = "#ffffffff";
    static constexpr const char* kFuchsia = "#ff00ffff";

    /// `text` in a rich-text colour tag.
    static std::string Colored(const std::string& text, const char* hex);
    /// The coin change indicator: "+3" in yellow, "-2" in red (0 counts as a loss, in red).
    static std::string CoinChange(int diff);
    /// At least two digits: 7 gives "07", 12 gives "12".
    static std::string Round(int round);
    /// A base value followed by its bonus in green: " +n" when the bonus is 0 or more, " n" below.
    static std::string WithBonus(const std::string& base, float bonus);
    /// Whole numbers without decimals, others with one ("5", "7.5").
    static std::string Number(float v);
};
