/*
 * Composes display strings, with Colored supplying the rich-text tag and Number the rounding that
 * the other helpers build on.
 */
#include "ui/HudText.h"

#include <cmath>
#include <cstdio>

// Built by appending: the optimiser warns about concatenated temporaries here (a false alarm).
std::string HudText::Colored(const std::string& text, const char* hex) {
    std::string out("<color=");
    out.append(hex).append(">").append(text).append("</color>");
    return out;
}

std::string HudText::CoinChange(int diff) {
    std::string text(diff > 0 ? "+" : "");
    text.append(std::to_string(diff));
    return Colored(text, diff > 0 ? kYellow : kRed);
}

std::string HudText::Round(int round) {
    // Only 0 to 9 get the leading zero; negative rounds keep their plain form.
    std::string text(round >= 0 && round <= 9 ? "0" : "");
    text.append(std::to_string(round));
    return text;
}

std::string HudText::WithBonus(const std::string& base, float bonus) {
    // A negative bonus brings its own minus sign from Number, so only a space is added.
    std::string part(bonus >= 0.f ? " +" : " ");
    part.append(Number(bonus));
    std::string out(base);
    out.append(Colored(part, kGreen));
    return out;
}

std::string HudText::Number(float v) {
    // Rounding comes before the whole-number test, so 6.96 becomes 70 tenths and prints "7", not
    // "7.0"; 7.46 becomes 75 and prints "7.5".
    const float tenths = std::round(v * 10.f);
    if (std::fmod(tenths, 10.f) == 0.f) return std::to_string(static_cast<int>(tenths / 10.f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(tenths / 10.f));
    return buf;
}
