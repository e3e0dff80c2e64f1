/*
 * Pins down the fixed numbers, the mana bonus tables and the trait descriptions that Configs hands
 * out. The number tests compare plain values. The text tests compare whole strings, so a changed
 * space, tag or line break fails. The lookup test works on addresses instead, which shows which
 * stored text a species or class is sent to. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "heroes/Configs.h"

namespace {

// Built here from the rich-text rule itself, not from the code under test.
std::string Expected(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4) {
    // The second line carries no colour, and the last one starts with a space after its line
    // break. Empty parts still leave their tags, breaks and that space behind, so a trait with one
    // line of text has the same frame as one with four.
    return "<color=#ffff00ff>" + l1 + "</color>\n" + l2 + "\n<color=#ff00ffff>" + l3 + "</color>\n " + l4;
}

}  // namespace

// These values are repeated as literals on purpose: a change to a constant must be made here too
// before the test passes again.
TEST(ConfigsTest, Constants) {
    EXPECT_EQ(Configs::CellDragMaxVertical, 3);
    EXPECT_FLOAT_EQ(Configs::HeroArcherDelayTime, 0.1f);
    EXPECT_FLOAT_EQ(Configs::ViewCamera, 51.f);
    EXPECT_FLOAT_EQ(Configs::ViewCameraTablet, 60.f);
    EXPECT_EQ(Configs::BUY_RANDOME_HERO, 2);
    EXPECT_EQ(Configs::ManaMax, 100);
    EXPECT_EQ(Configs::ManaMin, 0);
}

// The rows sit on the edges where a table changes. Values 1 to 4 have rows of their own, then 5
// and 10, 11 and 20, and 21 mark the ends of the wider bands. Zero and negative input gives the
// same bonuses as 21, the highest ones, and not zero. For rank and level the bonus stops growing
// early (6 from value 5, 14 from value 3), while the round bonus is still rising at 21.
TEST(ConfigsTest, ManaBonusTables) {
    const struct {
        int value, rank, level, round;
    } cases[] = {
        {-1, 6, 14, 10}, {0, 6, 14, 10}, {1, 0, 0, 0},   {2, 2, 7, 0},    {3, 3, 14, 0},   {4, 4, 14, 0},
        {5, 6, 14, 4},   {10, 6, 14, 4}, {11, 6, 14, 7}, {20, 6, 14, 7}, {21, 6, 14, 10},
    };
    // The value is streamed into each check because the loop would otherwise report a failure
    // without saying which row caused it.
    for (auto c : cases) {
        EXPECT_EQ(Configs::GetManaBonusRank(c.value), c.rank) << c.value;
        EXPECT_EQ(Configs::GetManaBonusLevel(c.value), c.level) << c.value;
        EXPECT_EQ(Configs::GetManaBonusRound(c.value), c.round) << c.value;
    }
}

// Writes the full result out as a literal, so the tags are checked without the help of Expected.
// The fifth argument, 7 here, leaves no trace in the text.
TEST(ConfigsTest, FormatsAreByteExact) {
    EXPECT_EQ(Configs::SpeciesFormat("a", "b", "c", "d", 7),
              "<color=#ffff00ff>a</color>\nb\n<color=#ff00ffff>c</color>\n d");
    // With three empty parts the breaks, the second colour pair and the trailing space must all
    // remain. Dropping empty lines in the formatter would break this.
    EXPECT_EQ(Configs::ClassFormat("a", "", "", "", 0), "<color=#ffff00ff>a</color>\n\n<color=#ff00ffff></color>\n ");
}

// Compares each description letter by letter, including the leading and trailing spaces some of
// them have, such as the one after "4 Different Undead ". Tidying a text in Configs therefore
// needs the same edit in this table.
TEST(ConfigsTest, DescriptionTextsWordForWord) {
    // The table keeps a pointer to the function and not its result, so the text is fetched inside
    // the loop, next to the check that names the trait.
    const struct {
        const char* name;
        const std::string& (*text)();
        const char *l1, *l2, *l3, *l4;
    } cases[] = {
        {"Giant", Configs::GiantInfo, "2 Different Giant", "Hp increased by 400 for all Giant", "4 Different Giant",
         "Hp increased by 400 for all Giant"},
        {"Demon", Configs::DemoInfo, "2 Different Demon", "Decreased enemy hero 15 attack and 3 armor",
         "4 Different Demon", "Decreased enemy hero 15 attack and 3 armor"},
        {"Undead", Configs::UndeadInfo, "2 Different Undead",
         "50% chance to revive with 65% hp after dying (Once per battle)", "4 Different Undead ",
         "Additional 25% chance to revive with 65% hp after dying (Once per battle)"},
        {"Nature", Configs::NatureInfo, "2 Different Nature", "Regen 30Hp per second for all Nature",
         "4 Different Nature", "Skill cooldown reduced 40% for all allies"},
        {"NightmareQueen", Configs::NightmareQueenInfo,
         "When 1 NightMare Queen dead, all another NightMare Queens lost 50% current health", "", "", ""},
        {"Human", Configs::HumanInfo, "2 Different Human", "Increased 20% attack and 20% armor for all Human",
         "4 Different Human", "Increased 20% attack and 20% armor for all allies"},
        {"Darkness", Configs::DarknessInfo, "3 Different Darkness", "All Darkness has 100 mana when battle start", "",
         ""},
        {"Element", Configs::ElementInfo, "2 Different Element", "Magic resist increased by 20% for all allies",
         "4 Different Element", "Magic resist increased by 40% for all allies"},
        {"Forgotten", Configs::ForgottenInfo,
         " When all other species traits are inactive: Increased 100% attack damage, 50% attack speed ", "", "", ""},
        {"Guardian", Configs::GuardianInfo, "2 Different Guardian", " Armor Increased by 6 for all guardian",
         "4 Different Guardian", "Armor Increased by 8 for all guardian"},
        {"Hunter", Configs::HunterInfo, "2 Different Hunter", "Attack Speed increased by 25% for all Hunter",
         "4 Different Hunter", " Attack Speed increased by 25% for all allies"},
        {"Warrior", Configs::WarriorInfo, "3 Different Warrior", " Attack Damage increased by 40 for all warrior",
         "5 Different Warrior", " Attack Damage increased by 35% for all warrior"},
        {"Assassin", Configs::AssassinInfo, "2 Different Assasin", "10% chance to deal X3 damage",
         "4 Different Assasin", "Addition 10% chance to deal X3 damage"},
        {"Mage", Configs::MageInfo, "2 Different Mage", "Decreased 30% magic enemy magic resist", "4 Different Mage",
         "Decreased 40% magic enemy magic resist"},
        {"Priest", Configs::PriestInfo, "3 Different Priest", " 15 mana regen per second for all allies", "", ""},
        {"Knight", Configs::KnightInfo, "2 Different Knight", "15% trigger a shield to absorb 120 damage",
         "4 Different Knight", "Addition 10% trigger a shield to absorb 120 damage"},
        {"Warlock", Configs::WarlockInfo, "3 Different Warlock", "Given all heroes 35% life steal", "", ""},
        {"King", Configs::KingInfo, "If King die, all heroes lost 50% current hp", "", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text(), Expected(c.l1, c.l2, c.l3, c.l4)) << c.name;
}

// A lookup must hand back the very string its named function returns. The None and Count values
// belong to no trait, yet they get a real text: Undead for species, Warrior for classes. Callers
// therefore receive a valid reference even for those two values.
TEST(ConfigsTest, TraitLookupsFallBackToUndeadAndWarrior) {
    const struct {
        SpeciesHero species;
        const std::string& (*text)();
    } species[] = {
        {SpeciesHero::Human, Configs::HumanInfo},       {SpeciesHero::Undead, Configs::UndeadInfo},
        {SpeciesHero::Nature, Configs::NatureInfo},     {SpeciesHero::Giant, Configs::GiantInfo},
        {SpeciesHero::Elemental, Configs::ElementInfo}, {SpeciesHero::Darkness, Configs::DarknessInfo},
        {SpeciesHero::NightMare_Queen, Configs::NightmareQueenInfo},
        {SpeciesHero::Demon, Configs::DemoInfo},        {SpeciesHero::Forgotten, Configs::ForgottenInfo},
        {SpeciesHero::None, Configs::UndeadInfo},       {SpeciesHero::Count, Configs::UndeadInfo},
    };
    // Comparing addresses is stricter than comparing text: a copy with equal letters would fail.
    // It also requires the named functions to return a lasting object, the same one on each call.
    for (auto c : species) EXPECT_EQ(&Configs::GetSpecisesInfo(c.species), &c.text()) << ToString(c.species);

    const struct {
        ClassHero heroClass;
        const std::string& (*text)();
    } classes[] = {
        {ClassHero::Guardian, Configs::GuardianInfo}, {ClassHero::Hunter, Configs::HunterInfo},
        {ClassHero::Warrior, Configs::WarriorInfo},   {ClassHero::Assassin, Configs::AssassinInfo},
        {ClassHero::Mage, Configs::MageInfo},         {ClassHero::Priest, Configs::PriestInfo},
        {ClassHero::Knight, Configs::KnightInfo},     {ClassHero::Warlock, Configs::WarlockInfo},
        {ClassHero::King, Configs::KingInfo},         {ClassHero::None, Configs::WarriorInfo},
        {ClassHero::Count, Configs::WarriorInfo},
    };
    // Same address check for classes, where the fallback text is the Warrior one.
    for (auto c : classes) EXPECT_EQ(&Configs::GetClassInfo(c.heroClass), &c.text()) << ToString(c.heroClass);
}
