#pragma once
#include <string>

#include "heroes/ClassHero.h"
#include "heroes/SpeciesHero.h"

/// Game constants, mana bonus tables and the trait description texts of tooltips and panels.
/// The texts are built on first use (no static-initialisation order to worry about).
class Configs {
public:
    static constexpr int CellDragMaxVertical = 3;  // highest row a hero can be picked up from or dropped on
    static constexpr float HeroArcherDelayTime = 0.1f;
    static constexpr float ViewCamera = 51.f;
    static constexpr float ViewCameraTablet = 60.f;
    static constexpr int BUY_RANDOME_HERO = 2;  // coins for a paid shop re-roll
    static constexpr int ManaMax = 100;
    static constexpr int ManaMin = 0;

    static int GetManaBonusRank(int rank);
    static int GetManaBonusLevel(int level);
    static int GetManaBonusRound(int round);

    /// Species text; anything without its own text (Undead included) gives UndeadInfo.
    static const std::string& GetSpecisesInfo(SpeciesHero species);
    /// Class text; anything without its own text (Warrior included) gives WarriorInfo.
    static const std::string& GetClassInfo(ClassHero heroClass);

    /// "{0}\n{1}\n{2}\n {3}" with line 1 in yellow and line 3 in magenta; count is not used.
    static std::string SpeciesFormat(const std::string& line1, const std::string& line2, const std::string& line3,
                                     const std::string& line4, int count);
    static std::string ClassFormat(const std::string& line1, const std::string& line2, const std::string& line3,
                                   const std::string& line4, int count);

    static const std::string& GiantInfo();
    static const std::string& DemoInfo();
    static const std::string& UndeadInfo();
    static const std::string& NatureInfo();
    static const std::string& NightmareQueenInfo();
    static const std::string& HumanInfo();
    static const std::string& DarknessInfo();
    static const std::string& ElementInfo();
    static const std::string& ForgottenInfo();
    static const std::string& GuardianInfo();
    static const std::string& HunterInfo();
    static const std::string& WarriorInfo();
    static const std::string& AssassinInfo();
    static const std::string& MageInfo();
    static const std::string& PriestInfo();
    static const std::string& KnightInfo();
    static const std::string& WarlockInfo();
    static const std::string& KingInfo();
};
