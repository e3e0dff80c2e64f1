/*
 * Checks a single hero record and the factory that searches a list of them. The records are built
 * by MakeHero with hit points of 100, 200 and 300 for levels 1 to 3, so the hit points read back
 * tell which level was chosen. The factory tests share one small list, filled anew for each test,
 * whose order and one repeated type decide the expected results. Registering the factory as the
 * global instance is a separate step, undone after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "heroes/HeroFactory.h"

namespace {

// Derives the other figures from the hit points: 200 gives 25 and 20. The larger damage figure
// comes first, as HeroData takes it.
ConfigHeroInfo Stats(int hp) { return ConfigHeroInfo(HeroData(hp, hp / 10 + 5, hp / 10, 2.f), SkillData()); }

std::shared_ptr<HeroConfig> MakeHero(HeroType id, int rank, ClassHero c, SpeciesHero s) {
    auto h = std::make_shared<HeroConfig>();
    h->SetHeroID(id);
    h->SetRank(rank);
    h->SetClass(c);
    h->SetSpecies(s);
    h->SetLevel(1, Stats(100));
    h->SetLevel(2, Stats(200));
    h->SetLevel(3, Stats(300));
    return h;
}

// Reduces a result to its hero types in the order found, so the comparisons below check order and
// repeats as well as membership.
std::vector<HeroType> Types(const std::vector<HeroConfig*>& list) {
    std::vector<HeroType> out;
    for (auto* c : list) out.push_back(c->HeroID());
    return out;
}

}  // namespace

// Levels 1 and 2 are matched exactly and anything else gets the third record. That covers 0, -1
// and 99 too, so a bad level yields the strongest data and no error.
TEST(HeroConfigTest, GetDataChoosesLevelTwoOneOrElseThree) {
    auto hero = MakeHero(HeroType::Wolf, 1, ClassHero::Hunter, SpeciesHero::Nature);
    const struct {
        int level;
        int hp;
    } cases[] = {{1, 100}, {2, 200}, {3, 300}, {0, 300}, {4, 300}, {-1, 300}, {99, 300}};
    for (auto c : cases) EXPECT_EQ(hero->GetData(c.level).Hero().Hp(), c.hp) << "level " << c.level;
}

// Level 1 costs the plain price; other levels, 0 included, cost the reduced price of three copies.
// The truncation shows in the results: price 3 at level 2 gives 5, where exact thirds would give
// 6. Price 0 stays 0.
TEST(HeroConfigTest, GetPriceBuyTruncatesTwoThirdsOfThreeCopies) {
    const struct {
        int price, level, expected;
    } cases[] = {{1, 1, 1}, {5, 1, 5}, {1, 2, 1}, {2, 2, 3}, {3, 2, 5}, {5, 3, 9}, {4, 0, 7}, {0, 2, 0}};
    for (auto c : cases) {
        HeroConfig h;
        h.SetPriceBuy(c.price);
        EXPECT_EQ(h.GetPriceBuy(c.level), c.expected) << "price " << c.price << " level " << c.level;
    }
}

TEST(HeroConfigTest, DefaultsAndTextForms) {
    HeroConfig h;
    EXPECT_FLOAT_EQ(h.BulletTime(), 0.2f);
    EXPECT_FALSE(h.PrefabHero());
    h.SetHeroID(HeroType::Aurora);
    EXPECT_EQ(h.ToString(), "Aurora_None");

    // The text puts the third constructor argument before the second, so 47 and 38 come out as
    // 38_47. A whole float prints without decimals.
    EXPECT_EQ(HeroData(600, 47, 38, 5.f).ToString(), "600_38_47_5");
    EXPECT_EQ(HeroData(450, 42, 35, 2.5f).ToString(), "450_35_42_2.5");
    EXPECT_EQ(SkillData().ToString(), "None_Stun_AOE_Opponent");
    // The numbers and the "x" are passed to show that they do not reach the text, which holds just
    // the four enum names.
    EXPECT_EQ(SkillData(SkillName::None, 10, 1.f, "x", 2, 1.f, SkillType::Frezze, ImpactType::Target, TargetType::Allies)
                  .ToString(),
              "None_Frezze_Target_Allies");
}

// The order of the Add calls fixes the indexes: Wolf 0, Lich 1, Gorgos 2, Vulture 3, and the
// second Wolf 4.
class HeroFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        factory.Add(MakeHero(HeroType::Wolf, 1, ClassHero::Hunter, SpeciesHero::Nature));
        factory.Add(MakeHero(HeroType::Lich, 4, ClassHero::Warlock, SpeciesHero::Undead));
        factory.Add(MakeHero(HeroType::Gorgos, 0, ClassHero::Hunter, SpeciesHero::Nature));  // waves only
        factory.Add(MakeHero(HeroType::Vulture, 1, ClassHero::Hunter, SpeciesHero::Nature));
        auto second = MakeHero(HeroType::Wolf, 2, ClassHero::Warrior, SpeciesHero::Human);  // shadowed duplicate
        factory.Add(second);
        // Changes the stored record through the pointer the lookup returns, so the later model
        // lookup sees the new name.
        factory.GetDataByID(HeroType::Lich)->SetPrefabModel(engine::Prefab{"LichModel", nullptr});
    }
    // Init stores the address of this fixture's member. Without the reset that pointer would
    // outlive the factory, and the last test's check for a null instance would depend on test
    // order.
    void TearDown() override { HeroFactory::ResetInstance(); }
    HeroFactory factory;
};

TEST_F(HeroFactoryTest, LookupsByTypeTakeTheFirstRecord) {
    EXPECT_EQ(factory.Count(), 5);
    ASSERT_NE(factory.GetDataByID(HeroType::Wolf), nullptr);
    EXPECT_EQ(factory.GetDataByID(HeroType::Wolf)->Rank(), 1);
    EXPECT_EQ(factory.GetDataByType(HeroType::Wolf), factory.GetDataByID(HeroType::Wolf));
    EXPECT_EQ(factory.GetData(HeroType::Lich, 2)->Hero().Hp(), 200);
    EXPECT_EQ(factory.GetData(HeroType::Lich, 0)->Hero().Hp(), 300);
    EXPECT_EQ(factory.GetModel(HeroType::Lich)->name, "LichModel");
    // The pointer must lead into the record itself, not to a copy of its prefab.
    EXPECT_EQ(factory.GetPrefab(HeroType::Lich), &factory.GetDataByID(HeroType::Lich)->PrefabHero());
    EXPECT_EQ(factory.GetDataByIndex(1)->HeroID(), HeroType::Lich);
}

TEST_F(HeroFactoryTest, AbsentTypeAndIndexGiveNone) {
    EXPECT_EQ(factory.GetDataByID(HeroType::Aurora), nullptr);
    EXPECT_EQ(factory.GetData(HeroType::Aurora, 1), nullptr);
    EXPECT_EQ(factory.GetModel(HeroType::Aurora), nullptr);
    EXPECT_EQ(factory.GetPrefab(HeroType::Aurora), nullptr);
    EXPECT_EQ(factory.GetDataByIndex(-1), nullptr);
    // Index 5 equals the count, the first one past the end.
    EXPECT_EQ(factory.GetDataByIndex(5), nullptr);
}

TEST_F(HeroFactoryTest, RankZeroIsOnlyFoundByIdAndByRankZero) {
    EXPECT_NE(factory.GetDataByID(HeroType::Gorgos), nullptr);
    using V = std::vector<HeroType>;
    // The general list skips Gorgos for its rank 0 but keeps both Wolf records, in the order they
    // were added.
    EXPECT_EQ(Types(factory.GetConfigs()), (V{HeroType::Wolf, HeroType::Lich, HeroType::Vulture, HeroType::Wolf}));
    EXPECT_EQ(Types(factory.GetDataBuyRank(0)), (V{HeroType::Gorgos}));
    EXPECT_EQ(Types(factory.GetDataBuyRank(1)), (V{HeroType::Wolf, HeroType::Vulture}));
    EXPECT_EQ(Types(factory.GetDataBuyRank(3)), V{});
    // Gorgos is a Hunter of Nature too, yet the class and species filters leave it out as the
    // general list does.
    EXPECT_EQ(Types(factory.GetDataBuyClass(ClassHero::Hunter)), (V{HeroType::Wolf, HeroType::Vulture}));
    EXPECT_EQ(Types(factory.GetDataBuySpecs(SpeciesHero::Nature)), (V{HeroType::Wolf, HeroType::Vulture}));
    // The rank 2 Wolf, which a search by type does not reach, is still found by its species.
    EXPECT_EQ(Types(factory.GetDataBuySpecs(SpeciesHero::Human)), (V{HeroType::Wolf}));
}

// Building and filling a factory does not register it; Init does.
TEST_F(HeroFactoryTest, InitRegistersTheGlobalCatalogue) {
    EXPECT_EQ(HeroFactory::Instance(), nullptr);
    factory.Init();
    EXPECT_EQ(HeroFactory::Instance(), &factory);
}
