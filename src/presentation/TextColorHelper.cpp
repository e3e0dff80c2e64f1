/*
 * Wraps text in colour tags and picks the colour from how many units share a trait. A count goes
 * through ClassColor or SpeciesColor, which choose the band limits, then through TraitColor, and
 * ToColor turns the resulting index into a tag. The active checks reuse the same path.
 */
#include "presentation/TextColorHelper.h"

#include "presentation/ExtentionsMethod.h"

// Built once on the first call and shared afterwards. The entries are matched to ColorType by
// position alone, so reordering either side changes the colours.
const std::array<std::string, static_cast<size_t>(ColorType::Count)>& TextColorHelper::HexColor() {
    static const std::array<std::string, static_cast<size_t>(ColorType::Count)> table = {
        "#00ffffff", "#000000ff", "#0000ffff", "#a52a2aff", "#00ffffff", "#0000a0ff", "#ff00ffff", "#008000ff",
        "#808080ff", "#add8e6ff", "#00ff00ff", "#ff00ffff", "#800000ff", "#000080ff", "#808000ff", "#ffa500ff",
        "#800080ff", "#ff0000ff", "#c0c0c0ff", "#008080ff", "#ffffffff", "#ffff00ff"};
    return table;
}

// Index 2 with the text "Hi" gives "<color=#0000ffff>Hi</color>".
std::string TextColorHelper::ToColor(const std::string& str, ColorType type) {
    auto index = static_cast<size_t>(type);
    // An index outside the table would read past it; the plain text is the honest answer.
    if (static_cast<int>(type) < 0 || index >= HexColor().size()) return str;
    return "<color=" + HexColor()[index] + ">" + str + "</color>";
}

// Both limits are inclusive: with first 3 and top 5, a count of 2 is white, 3 to 5 yellow and 6
// fuchsia.
ColorType TextColorHelper::TraitColor(int count, int first, int top) {
    if (count < first) return ColorType::white;
    if (count <= top) return ColorType::yellow;
    return ColorType::fuchsia;
}

// Warrior, Priest and Warlock start at 3 and turn fuchsia at 5; the other classes start at 2 and
// turn fuchsia at 4.
ColorType TextColorHelper::ClassColor(int count, ClassHero type) {
    bool three = ExtentionsMethod::IsWarrior(type) || ExtentionsMethod::IsPriest(type) || ExtentionsMethod::IsWarlock(type);
    return three ? TraitColor(count, 3, 4) : TraitColor(count, 2, 3);
}

ColorType TextColorHelper::SpeciesColor(int count, SpeciesHero type) {
    return ExtentionsMethod::IsDarkness(type) ? TraitColor(count, 3, 5) : TraitColor(count, 2, 3);
}

std::string TextColorHelper::ToColorByNumber(const std::string& str, int count) {
    return ToColor(str, TraitColor(count, 2, 3));
}

std::string TextColorHelper::SetColorClass(const std::string& str, int count, ClassHero type) {
    return ToColor(str, ClassColor(count, type));
}

std::string TextColorHelper::SetColorSpecies(const std::string& str, int count, SpeciesHero type) {
    return ToColor(str, SpeciesColor(count, type));
}

// Relies on TraitColor giving white only below the first threshold; using white for a higher band
// would make an active trait read as inactive.
bool TextColorHelper::CheckClassActive(int count, ClassHero type) { return ClassColor(count, type) != ColorType::white; }

bool TextColorHelper::CheckSpecsActive(int count, SpeciesHero type) {
    return SpeciesColor(count, type) != ColorType::white;
}
