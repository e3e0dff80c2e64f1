/*
 * Maps numbers and enum values to fixed answers: three step tables for mana bonuses and one
 * ready-made tooltip text per trait. A text lookup picks an accessor by species or class; the
 * accessor assembles its four lines through Format on the first call and returns a reference to
 * the same string from then on. Class and species texts share one layout, because ClassFormat goes
 * through SpeciesFormat. The tables keep no state, so calls may come in any order.
 */
#include "heroes/Configs.h"

namespace {

// Stand-in for the shared colour helper until it exists; same rich-text form.
std::string ColorText(const std::string& line, const char* colour) {
    // The line goes in as it is, and an empty line still comes back wrapped in a tag pair, so the
    // result is never empty.
    return std::string("<color=") + colour + ">" + line + "</color>";
}
constexpr const char* kYellow = "#ffff00ff";
constexpr const char* kMagenta = "#ff00ffff";

std::string Format(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4) {
    return ColorText(l1, kYellow) + "\n" + l2 + "\n" + ColorText(l3, kMagenta) + "\n " + l4;
}

}  // namespace

// The step is 2 from rank 1 to 2, then 1 up to rank 4. Everything else gets 6, which covers rank 5
// and up but also 0 and negative values.
int Configs::GetManaBonusRank(int rank) {
    switch (rank) {
        case 1: return 0;
        case 2: return 2;
        case 3: return 3;
        case 4: return 4;
        default: return 6;
    }
}

// Level 3 and above give 14, and so does 0 or a negative level, so pass levels counted from 1.
int Configs::GetManaBonusLevel(int level) {
    if (level == 1) return 0;
    if (level == 2) return 7;
    return 14;
}

// Both ends of each band are included: round 10 gives 4, round 11 gives 7, round 21 gives 10. A
// round below 1 matches no band and also ends at 10.
int Configs::GetManaBonusRound(int round) {
    if (round >= 1 && round <= 4) return 0;
    if (round >= 5 && round <= 10) return 4;
    if (round >= 11 && round <= 20) return 7;
    return 10;
}

std::string Configs::SpeciesFormat(const std::string& line1, const std::string& line2, const std::string& line3,
                                   const std::string& line4, int) {
    return Format(line1, line2, line3, line4);
}

std::string Configs::ClassFormat(const std::string& line1, const std::string& line2, const std::string& line3,
                                 const std::string& line4, int count) {
    return SpeciesFormat(line1, line2, line3, line4, count);
}

// The local static is initialised once, even when several threads make the first call together,
// and lives until program exit, so callers may keep the reference. Each name used here also needs
// its declaration in Configs.
#define CT_TRAIT_TEXT(Name, FormatFn, l1, l2, l3, l4)            \
    const std::string& Configs::Name() {                         \
        static const std::string text = FormatFn(l1, l2, l3, l4, 0); \
        return text;                                             \
    }

// The figures are literals, not taken from any constant, so a rule whose numbers change needs its
// text edited by hand.
CT_TRAIT_TEXT(GiantInfo, SpeciesFormat, "2 Different Giant", "Hp increased by 400 for all Giant", "4 Different Giant",
              "Hp increased by 400 for all Giant")
CT_TRAIT_TEXT(DemoInfo, SpeciesFormat, "2 Different Demon", "Decreased enemy hero 15 attack and 3 armor",
              "4 Different Demon", "Decreased enemy hero 15 attack and 3 armor")
CT_TRAIT_TEXT(UndeadInfo, SpeciesFormat, "2 Different Undead",
              "50% chance to revive with 65% hp after dying (Once per battle)", "4 Different Undead ",
              "Additional 25% chance to revive with 65% hp after dying (Once per battle)")
CT_TRAIT_TEXT(NatureInfo, SpeciesFormat, "2 Different Nature", "Regen 30Hp per second for all Nature",
              "4 Different Nature", "Skill cooldown reduced 40% for all allies")
CT_TRAIT_TEXT(NightmareQueenInfo, SpeciesFormat,
              "When 1 NightMare Queen dead, all another NightMare Queens lost 50% current health", "", "", "")
CT_TRAIT_TEXT(HumanInfo, SpeciesFormat, "2 Different Human", "Increased 20% attack and 20% armor for all Human",
              "4 Different Human", "Increased 20% attack and 20% armor for all allies")
CT_TRAIT_TEXT(DarknessInfo, SpeciesFormat, "3 Different Darkness", "All Darkness has 100 mana when battle start", "",
              "")
CT_TRAIT_TEXT(ElementInfo, SpeciesFormat, "2 Different Element", "Magic resist increased by 20% for all allies",
              "4 Different Element", "Magic resist increased by 40% for all allies")
CT_TRAIT_TEXT(ForgottenInfo, SpeciesFormat,
              " When all other species traits are inactive: Increased 100% attack damage, 50% attack speed ", "", "",
              "")
CT_TRAIT_TEXT(GuardianInfo, ClassFormat, "2 Different Guardian", " Armor Increased by 6 for all guardian",
              "4 Different Guardian", "Armor Increased by 8 for all guardian")
CT_TRAIT_TEXT(HunterInfo, ClassFormat, "2 Different Hunter", "Attack Speed increased by 25% for all Hunter",
              "4 Different Hunter", " Attack Speed increased by 25% for all allies")
CT_TRAIT_TEXT(WarriorInfo, ClassFormat, "3 Different Warrior", " Attack Damage increased by 40 for all warrior",
              "5 Different Warrior", " Attack Damage increased by 35% for all warrior")
CT_TRAIT_TEXT(AssassinInfo, ClassFormat, "2 Different Assasin", "10% chance to deal X3 damage", "4 Different Assasin",
              "Addition 10% chance to deal X3 damage")
CT_TRAIT_TEXT(MageInfo, ClassFormat, "2 Different Mage", "Decreased 30% magic enemy magic resist", "4 Different Mage",
              "Decreased 40% magic enemy magic resist")
CT_TRAIT_TEXT(PriestInfo, ClassFormat, "3 Different Priest", " 15 mana regen per second for all allies", "", "")
CT_TRAIT_TEXT(KnightInfo, ClassFormat, "2 Different Knight", "15% trigger a shield to absorb 120 damage",
              "4 Different Knight", "Addition 10% trigger a shield to absorb 120 damage")
CT_TRAIT_TEXT(WarlockInfo, ClassFormat, "3 Different Warlock", "Given all heroes 35% life steal", "", "")
CT_TRAIT_TEXT(KingInfo, ClassFormat, "If King die, all heroes lost 50% current hp", "", "", "")

#undef CT_TRAIT_TEXT

const std::string& Configs::GetSpecisesInfo(SpeciesHero species) {
    // Only the chosen accessor runs, so a lookup builds at most one text and leaves the others
    // unbuilt.
    switch (species) {
        case SpeciesHero::Human: return HumanInfo();
        case SpeciesHero::Nature: return NatureInfo();
        case SpeciesHero::Giant: return GiantInfo();
        case SpeciesHero::Elemental: return ElementInfo();
        case SpeciesHero::Darkness: return DarknessInfo();
        case SpeciesHero::NightMare_Queen: return NightmareQueenInfo();
        case SpeciesHero::Demon: return DemoInfo();
        case SpeciesHero::Forgotten: return ForgottenInfo();
        default: return UndeadInfo();
    }
}

// A new ClassHero value needs a case here as well as an accessor, otherwise its heroes show the
// Warrior text.
const std::string& Configs::GetClassInfo(ClassHero heroClass) {
    switch (heroClass) {
        case ClassHero::Guardian: return GuardianInfo();
        case ClassHero::Hunter: return HunterInfo();
        case ClassHero::Assassin: return AssassinInfo();
        case ClassHero::Mage: return MageInfo();
        case ClassHero::Priest: return PriestInfo();
        case ClassHero::Knight: return KnightInfo();
        case ClassHero::Warlock: return WarlockInfo();
        case ClassHero::King: return KingInfo();
        default: return WarriorInfo();
    }
}
