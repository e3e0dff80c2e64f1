#include "ui/HudText.h"

#include <cmath>
#include <cstdio>

std::string HudText::Colored(const std::string& text, const char* hex) {
    return std::string("<color=") + hex + ">" + text + "</color>";
}

std::string HudText::CoinChange(int diff) {
    if (diff > 0) return Colored("+" + std::to_string(diff), kYellow);
    return Colored(std::to_string(diff), kRed);
}

std::string HudText::Round(int round) { return (round <= 9 && round >= 0 ? "0" : "") + std::to_string(round); }

std::string HudText::WithBonus(const std::string& base, float bonus) {
    return base + Colored((bonus >= 0.f ? " +" : " ") + Number(bonus), kGreen);
}

std::string HudText::Number(float v) {
    const float tenths = std::round(v * 10.f);
    if (std::fmod(tenths, 10.f) == 0.f) return std::to_string(static_cast<int>(tenths / 10.f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(tenths / 10.f));
    return buf;
}
