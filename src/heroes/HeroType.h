/*
 * Gives every hero type a fixed number and a text name. One table pairs the two, and both
 * conversions scan it from the front: ToString searches by value, TryParse by name, so a listed
 * value survives the trip to text and back. Adding a type takes four matching edits: the
 * enumerator, Count, a table row and the array size.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

/// The 42 hero types of the catalogue.
enum class HeroType : int32_t {
    // Sits below the real range, so it never equals a type that counts from 0. A HeroConfig starts
    // with it, which keeps a record without an id from matching a search for a real type.
    None = -1,
    Aurora = 0,
    GiantBat = 1,
    JungleTroll = 2,
    Mon_GoblinWizard = 3,
    TrollBerserker = 4,
    HeavySpear_C_SKEL = 5,
    TwoAxeGuard = 6,
    VelluaArcher_SKEL = 7,
    Vulture = 8,
    DiamondLord = 9,
    Yeti = 10,
    Lich = 11,
    Mermaid_Unique = 12,
    NightSinger = 13,
    Barbarian_Mage = 14,
    Barbarian_Shaman = 15,
    Berserker = 16,
    DemonBladeLord = 17,
    Wolf = 18,
    Gargoyle = 19,
    Harpy = 20,
    Manticore = 21,
    RockGolem = 22,
    Sarracenia = 23,
    Scorpion = 24,
    StoneMan = 25,
    HarpyScout = 26,
    DarkEvilQueen = 27,
    CrystalQueen = 28,
    ElfArcher = 29,
    WaterElement = 30,
    TreeHammerWarrior = 31,
    DreamWorld = 32,
    IceMage = 33,
    CentaurWarLord = 34,
    BanditPack_E_SKEL = 35,
    SkeletonBlade = 36,
    Gorgos = 37,
    VelluaMagician_A_SKEL = 38,
    DemonFighter = 39,
    ShadowFlyDemon = 40,
    WarChimera = 41,
    // One past the last type, as the values run from 0 to 41 without gaps. It is a bound and not a
    // hero: the table has 43 rows, the 42 types plus None, and no row for Count.
    Count = 42,
};

/// Value names in declaration order, for data files and logs.
inline constexpr std::array<std::pair<HeroType, std::string_view>, 43> kHeroTypeNames{{
    {HeroType::None, "None"},
    {HeroType::Aurora, "Aurora"},
    {HeroType::GiantBat, "GiantBat"},
    {HeroType::JungleTroll, "JungleTroll"},
    {HeroType::Mon_GoblinWizard, "Mon_GoblinWizard"},
    {HeroType::TrollBerserker, "TrollBerserker"},
    {HeroType::HeavySpear_C_SKEL, "HeavySpear_C_SKEL"},
    {HeroType::TwoAxeGuard, "TwoAxeGuard"},
    {HeroType::VelluaArcher_SKEL, "VelluaArcher_SKEL"},
    {HeroType::Vulture, "Vulture"},
    {HeroType::DiamondLord, "DiamondLord"},
    {HeroType::Yeti, "Yeti"},
    {HeroType::Lich, "Lich"},
    {HeroType::Mermaid_Unique, "Mermaid_Unique"},
    {HeroType::NightSinger, "NightSinger"},
    {HeroType::Barbarian_Mage, "Barbarian_Mage"},
    {HeroType::Barbarian_Shaman, "Barbarian_Shaman"},
    {HeroType::Berserker, "Berserker"},
    {HeroType::DemonBladeLord, "DemonBladeLord"},
    {HeroType::Wolf, "Wolf"},
    {HeroType::Gargoyle, "Gargoyle"},
    {HeroType::Harpy, "Harpy"},
    {HeroType::Manticore, "Manticore"},
    {HeroType::RockGolem, "RockGolem"},
    {HeroType::Sarracenia, "Sarracenia"},
    {HeroType::Scorpion, "Scorpion"},
    {HeroType::StoneMan, "StoneMan"},
    {HeroType::HarpyScout, "HarpyScout"},
    {HeroType::DarkEvilQueen, "DarkEvilQueen"},
    {HeroType::CrystalQueen, "CrystalQueen"},
    {HeroType::ElfArcher, "ElfArcher"},
    {HeroType::WaterElement, "WaterElement"},
    {HeroType::TreeHammerWarrior, "TreeHammerWarrior"},
    {HeroType::DreamWorld, "DreamWorld"},
    {HeroType::IceMage, "IceMage"},
    {HeroType::CentaurWarLord, "CentaurWarLord"},
    {HeroType::BanditPack_E_SKEL, "BanditPack_E_SKEL"},
    {HeroType::SkeletonBlade, "SkeletonBlade"},
    {HeroType::Gorgos, "Gorgos"},
    {HeroType::VelluaMagician_A_SKEL, "VelluaMagician_A_SKEL"},
    {HeroType::DemonFighter, "DemonFighter"},
    {HeroType::ShadowFlyDemon, "ShadowFlyDemon"},
    {HeroType::WarChimera, "WarChimera"},
}};

inline std::string_view ToString(HeroType v) {
    for (auto& [value, text] : kHeroTypeNames)
        if (value == v) return text;
    // Reached for values without a row, Count among them. TryParse refuses this text, so it cannot
    // be read back.
    return "?";
}

/// Reads a value by its name; false for an unknown name.
inline bool TryParse(std::string_view text, HeroType& out) {
    // Names must match exactly, case included: "Yeti" is found, "yeti" is not.
    for (auto& [value, name] : kHeroTypeNames)
        if (name == text) {
            // Written only on a match, so after a failure the caller's variable keeps its earlier
            // value.
            out = value;
            return true;
        }
    return false;
}
