/*
 * Loads the game content once for the whole suite and holds its numbers to fixed limits: hero
 * records, trait counts, the level table, phase lengths, maps and enemy waves. SetUpTestSuite
 * keeps either the content or the error text in static members, SetUp stops a test when there is
 * no content, and the tests then read the shared object. The limits are written out here, so a
 * balance change in the data that leaves them needs a matching change in these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "match/ContentLoader.h"

// The game's own data/ folder: it loads, and it keeps the authoring rules of the catalogue,
// the level table and the campaign.
class ShippedContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto result = ContentLoader::Load();
        content = result.Content();
        loadError = result.Error();
    }
    // Drops the suite's reference here instead of leaving it to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { content.reset(); }
    // A fatal failure in SetUp keeps gtest from running the test body, which is why the bodies
    // dereference content without a check.
    void SetUp() override { ASSERT_TRUE(content) << loadError; }
    static inline std::shared_ptr<GameContent> content;
    static inline std::string loadError;
};

TEST_F(ShippedContentTest, EveryHeroTypeHasOneRecordWithSaneNumbers) {
    const HeroFactory& heroes = *content->Heroes();
    ASSERT_EQ(heroes.Count(), static_cast<int>(HeroType::Count));
    // Types listed here must have a range of 2 to 4 in the data; a type left out must have exactly
    // 1.
    const std::set<HeroType> ranged = {
        HeroType::Aurora,    HeroType::GiantBat,      HeroType::VelluaArcher_SKEL, HeroType::Vulture,
        HeroType::Lich,      HeroType::NightSinger,   HeroType::Barbarian_Shaman,  HeroType::Harpy,
        HeroType::Sarracenia, HeroType::Scorpion,     HeroType::StoneMan,          HeroType::HarpyScout,
        HeroType::DarkEvilQueen, HeroType::CrystalQueen, HeroType::ElfArcher,      HeroType::WaterElement,
        HeroType::IceMage,   HeroType::VelluaMagician_A_SKEL};
    // A set drops repeats, so a size of 18 proves that no type was listed twice.
    ASSERT_EQ(ranged.size(), 18u);
    std::map<int, int> perRank;
    // Walks the enumeration by number, which relies on its values running from 0 to Count - 1
    // without gaps.
    for (int t = 0; t < static_cast<int>(HeroType::Count); ++t) {
        const auto type = static_cast<HeroType>(t);
        const HeroConfig* h = heroes.GetDataByID(type);
        ASSERT_NE(h, nullptr) << ToString(type);
        const std::string name(ToString(type));
        EXPECT_FALSE(h->HeroName().empty()) << name;
        EXPECT_GE(h->Rank(), 1) << name << ": every type is meant for the shop";
        // A hero costs as many coins as its rank, so a rank 3 hero must be priced at 3.
        EXPECT_EQ(h->PriceBuy(), h->Rank()) << name;
        perRank[h->Rank()]++;
        if (ranged.count(type)) {
            EXPECT_GE(h->Range(), 2) << name;
            EXPECT_LE(h->Range(), 4) << name;
        } else {
            EXPECT_EQ(h->Range(), 1) << name;
        }
        // The bullet has to land before the next attack is due; equal times fail as well.
        EXPECT_LT(h->BulletTime(), h->AttackSpeed()) << name;
        EXPECT_GE(h->AttackSpeed(), 0.8f) << name;
        EXPECT_LE(h->AttackSpeed(), 1.6f) << name;
        const HeroData& l1 = h->GetData(1).Hero();
        EXPECT_GE(l1.Hp(), 450) << name;
        EXPECT_LE(l1.Hp(), 900) << name;
        EXPECT_GE(l1.DamageMin(), 35) << name;
        EXPECT_LE(l1.DamageMax(), 80) << name;
        EXPECT_GE(l1.Armor(), 2.f) << name;
        EXPECT_LE(l1.Armor(), 8.f) << name;
        // Higher levels are measured against level 1 with 5% of play for rounded figures. With 500
        // hp at level 1, level 2 may have 900 give or take 45, and level 3 1600 give or take 80.
        for (auto [level, factor] : {std::pair{2, 1.8}, std::pair{3, 3.2}}) {
            const HeroData& d = h->GetData(level).Hero();
            EXPECT_NEAR(d.Hp(), l1.Hp() * factor, l1.Hp() * factor * 0.05) << name << " level " << level;
            EXPECT_NEAR(d.DamageMin(), l1.DamageMin() * factor, l1.DamageMin() * factor * 0.05) << name;
            EXPECT_NEAR(d.DamageMax(), l1.DamageMax() * factor, l1.DamageMax() * factor * 0.05) << name;
            // Armor has no growth factor; it may stay the same but must not fall below level 1.
            EXPECT_GE(d.Armor(), l1.Armor()) << name;
        }
    }
    // Ranks in roughly equal numbers.
    for (int rank = 1; rank <= 4; ++rank) {
        // A rank that no hero has reads as 0 from the map and fails this lower bound.
        EXPECT_GE(perRank[rank], 9) << "rank " << rank;
        EXPECT_LE(perRank[rank], 12) << "rank " << rank;
    }
}

TEST_F(ShippedContentTest, EveryTraitReachesItsTopTierInTheShop) {
    const HeroFactory& heroes = *content->Heroes();
    // The numbers are the fewest buyable types a trait may have. Adding a hero to a trait cannot
    // break the check, taking one away can.
    const std::pair<SpeciesHero, size_t> species[] = {
        {SpeciesHero::Giant, 4},    {SpeciesHero::Demon, 4},  {SpeciesHero::Undead, 4},
        {SpeciesHero::Human, 4},    {SpeciesHero::Elemental, 4}, {SpeciesHero::Darkness, 3},
        {SpeciesHero::Nature, 2},   {SpeciesHero::NightMare_Queen, 2}, {SpeciesHero::Forgotten, 1}};
    for (auto [s, n] : species) EXPECT_GE(heroes.GetDataBuySpecs(s).size(), n) << ToString(s);
    const std::pair<ClassHero, size_t> classes[] = {
        {ClassHero::Hunter, 4},   {ClassHero::Priest, 4}, {ClassHero::Mage, 4},     {ClassHero::Assassin, 4},
        {ClassHero::Warlock, 4},  {ClassHero::Knight, 4}, {ClassHero::Guardian, 4}, {ClassHero::Warrior, 5},
        {ClassHero::King, 1}};
    for (auto [c, n] : classes) EXPECT_GE(heroes.GetDataBuyClass(c).size(), n) << ToString(c);
}

TEST_F(ShippedContentTest, LevelTableAndPhaseLengths) {
    const ExpConfig& exp = *content->ExpTable();
    EXPECT_EQ(exp.passRound, 1);
    EXPECT_EQ(exp.numberCoinToBuy, 4);
    EXPECT_EQ(exp.numberExpReceive, 4);
    // The checks below index the rows and read the last one, so a wrong size has to end the test
    // here.
    ASSERT_EQ(exp.data.size(), 10u);
    for (size_t i = 0; i < exp.data.size(); ++i) {
        const ExpData& row = exp.data[i];
        // Row i belongs to level i + 1 and allows as many heroes: row 0 allows one, row 9 allows
        // ten.
        EXPECT_EQ(row.maxHero, static_cast<int>(i) + 1);
        EXPECT_EQ(row.ratioHeroRank1 + row.ratioHeroRank2 + row.ratioHeroRank3 + row.ratioHeroRank4, 100) << i;
        // Row 0 has no row before it to compare with. From level to level the rank 1 share may not
        // rise and the rank 4 share may not fall, while ranks 2 and 3 are free to move.
        if (i > 0) {
            EXPECT_LE(row.ratioHeroRank1, exp.data[i - 1].ratioHeroRank1) << i;
            EXPECT_GE(row.ratioHeroRank4, exp.data[i - 1].ratioHeroRank4) << i;
        }
    }
    EXPECT_EQ(exp.data[0].ratioHeroRank1, 100);
    const ExpData& top = exp.data.back();
    EXPECT_NEAR(top.ratioHeroRank1, 20, 5);
    EXPECT_NEAR(top.ratioHeroRank2, 25, 5);
    EXPECT_NEAR(top.ratioHeroRank3, 25, 5);
    EXPECT_NEAR(top.ratioHeroRank4, 30, 5);

    // A default-constructed config carries the times built into the code. The data must match
    // them, so changing a phase length on one side alone fails here.
    const TimeGamePlayConfig defaults;
    const TimeGamePlayConfig& t = *content->Times();
    EXPECT_EQ(t.TimeStart(), defaults.TimeStart());
    EXPECT_EQ(t.TimePrepare(), defaults.TimePrepare());
    EXPECT_EQ(t.TimeReady(), defaults.TimeReady());
    EXPECT_EQ(t.TimeBattle(), defaults.TimeBattle());
    EXPECT_EQ(t.TimeEndRound(), defaults.TimeEndRound());
    EXPECT_EQ(t.TimeWaitingMin(), defaults.TimeWaitingMin());
    EXPECT_EQ(t.TimeWaitingMax(), defaults.TimeWaitingMax());
}

TEST_F(ShippedContentTest, CampaignOfThreeMapsWithRisingLevels) {
    const auto& maps = content->Maps()->Data();
    // Both the number and the order of the maps are fixed, as the lines below read them by index.
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0].Id(), IdMapSelection::Zelphy);
    EXPECT_EQ(maps[1].Id(), IdMapSelection::Crystal);
    EXPECT_EQ(maps[2].Id(), IdMapSelection::RangeOfFire);
    for (const auto& map : maps) {
        const auto& levels = map.LevelConfig()->Data();
        ASSERT_EQ(levels.size(), 5u) << ToString(map.Id());
        EXPECT_EQ(levels.front().RoundCount(), 10) << ToString(map.Id());
        EXPECT_EQ(levels.back().RoundCount(), 30) << ToString(map.Id());
        for (size_t i = 0; i < levels.size(); ++i) {
            // Rewards only have to be positive; unlike the round counts, they need not grow from
            // level to level.
            EXPECT_GT(levels[i].RewardCoin(), 0);
            EXPECT_GT(levels[i].RewardCash(), 0);
            if (i > 0) {
                EXPECT_GT(levels[i].RoundCount(), levels[i - 1].RoundCount());
            }
        }
    }
}

TEST_F(ShippedContentTest, WavesStartWeakAndGrowRoundByRound) {
    const HeroFactory& heroes = *content->Heroes();
    for (const auto& map : content->Maps()->Data()) {
        const auto& levels = map.LevelConfig()->Data();
        for (size_t li = 0; li < levels.size(); ++li) {
            const auto& rounds = levels[li].MatchData()->Data();
            // These start again at zero for each level, so waves are compared within one level and
            // its first round passes the growth checks.
            size_t lastCount = 0;
            int lastRanks = 0, lastLevels = 0;
            for (size_t r = 0; r < rounds.size(); ++r) {
                const std::string where = std::string(ToString(map.Id())) + " level " + std::to_string(li + 1) +
                                          " round " + std::to_string(r + 1);
                const auto& wave = rounds[r].DataHero();
                int ranks = 0, levelSum = 0;
                for (const auto& e : wave) {
                    // Needs a catalogue record for the type, since the result is dereferenced at
                    // once. A wave of a rank 1, level 1 hero and a rank 2, level 3 hero gives
                    // ranks 3 and levelSum 4.
                    ranks += heroes.GetDataByID(e.Type())->Rank();
                    levelSum += e.Level();
                    if (r < 3) {  // one coin and one board slot at the start
                        EXPECT_EQ(heroes.GetDataByID(e.Type())->Rank(), 1) << where;
                        EXPECT_EQ(e.Level(), 1) << where;
                    }
                }
                EXPECT_FALSE(wave.empty()) << where;
                if (r < 3) {
                    EXPECT_LE(wave.size(), 2u) << where;
                }
                // None of the three measures may drop, even if another rises: going from three
                // weak heroes to two strong ones fails on the size.
                EXPECT_GE(wave.size(), lastCount) << where;
                EXPECT_GE(ranks, lastRanks) << where;
                EXPECT_GE(levelSum, lastLevels) << where;
                lastCount = wave.size();
                lastRanks = ranks;
                lastLevels = levelSum;
            }
            // The totals now hold the last round. A lone rank 1, level 1 hero, the weakest wave
            // the opening rounds allow, makes 1 + 1 = 2, so the last wave has to exceed that.
            EXPECT_GT(lastRanks + lastLevels, 2) << "the last round is stronger than the first";
        }
    }
}

TEST_F(ShippedContentTest, HandRunDuplicateCheckFindsNothing) {
    // Has to exist before the CheckData calls, whose findings are read from the log. The content
    // was loaded earlier, in the suite set-up, so lines from loading are not captured.
    engine::LogCapture log;
    for (const auto& map : content->Maps()->Data()) {
        map.LevelConfig()->CheckData();
        for (const auto& level : map.LevelConfig()->Data()) level.MatchData()->CheckData();
    }
    EXPECT_TRUE(log.Lines().empty());
}
