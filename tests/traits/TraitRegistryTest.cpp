/*
 * Tests the trait registries at three levels: which rows become active for a count, which figures
 * the effects take at that count, and how heroes on the board turn into counts. The first two feed
 * counts straight into the static registries, in the order Init, CheckData and, for effects, the
 * activation call. The last places heroes through the battle manager and listens to the events
 * raised for the trait rows. Row activity and effect tiers are checked separately because they can
 * disagree for the same count.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "TraitFixture.h"
#include "match/EventHandler.h"

namespace {

using ct::test::TraitFixture;

// The registries are static: every test starts from a reset game.
class TraitRowsTest : public ct::test::GameFixture {};
// Separate from the row tests because these cases go one step further and read the effects built
// from the rows.
class TraitTiersTest : public ct::test::GameFixture {};

// Six significant digits hide the float error, so 0.2f prints as 0.2, and a whole number such as
// 400 prints without decimals. This lets the tables hold short text.
std::string F(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// One letter per row of the trait, in row order: A has heroes and is active, h has heroes but
// is not active, - has none.
template <class Row, class Trait>
std::string RowFlags(const std::vector<Row>& rows, Trait (Row::*trait)() const, Trait t) {
    // Taking the getter as a member pointer lets one function serve both registries. Rows of other
    // traits are skipped, so the length of the result is the number of rows the trait has: Giant
    // with two types gives Ah, the first row active and the second not.
    std::string out;
    for (const Row& r : rows)
        if ((r.*trait)() == t) out += !r.IsHas() ? '-' : (r.IsActive() ? 'A' : 'h');
    return out;
}

struct SpeciesRowCase {
    SpeciesHero species;
    int count;
    const char* flags;
};

TEST_F(TraitRowsTest, SpeciesRowsActivateByTheirRangesAndTheSpecialSet) {
    // Ranges have an upper end too. With 4 Giant types the first row switches off as the second
    // switches on, and 10 lies beyond both, so neither is active although heroes are present. Two
    // rows can also react together, as Demon does at 2. Darkness, NightMare_Queen and Forgotten
    // are active from a single type.
    const SpeciesRowCase cases[] = {
        {SpeciesHero::Giant, 1, "hh"},     {SpeciesHero::Giant, 2, "Ah"},    {SpeciesHero::Giant, 3, "Ah"},
        {SpeciesHero::Giant, 4, "hA"},     {SpeciesHero::Giant, 6, "hA"},    {SpeciesHero::Giant, 10, "hh"},
        {SpeciesHero::Demon, 2, "AA"},     {SpeciesHero::Demon, 4, "hh"},    {SpeciesHero::Undead, 3, "AA"},
        {SpeciesHero::Nature, 1, "hh"},    {SpeciesHero::Human, 4, "hh"},    {SpeciesHero::Elemental, 2, "AA"},
        {SpeciesHero::Darkness, 1, "AA"},  {SpeciesHero::Darkness, 3, "AA"}, {SpeciesHero::NightMare_Queen, 1, "A"},
        {SpeciesHero::Forgotten, 1, "A"},
    };
    for (const auto& c : cases) {
        // Init discards the counts of the previous case. Otherwise the check that other species
        // are untouched would find old heroes.
        SpeciesHelper::Init();
        ASSERT_EQ(SpeciesHelper::Datas().size(), 16u);
        SpeciesHelper::CheckData(SpeciesHeroInfo(c.species, c.count));
        EXPECT_EQ(RowFlags(SpeciesHelper::Datas(), &SpeciesActiveInfo::SpeciesType, c.species), c.flags)
            << ToString(c.species) << " x" << c.count;
        for (const auto& row : SpeciesHelper::Datas()) {
            if (row.SpeciesType() == c.species) {
                EXPECT_EQ(row.Count(), c.count);
            } else {
                // CheckData receives one species at a time and must leave the rows of the others
                // without heroes.
                EXPECT_FALSE(row.IsHas()) << "other species untouched";
            }
        }
    }
}

struct ClassRowCase {
    ClassHero heroClass;
    int count;
    const char* flags;
};

TEST_F(TraitRowsTest, ClassRowsActivateByTheirRangesAndTheKing) {
    // Classes follow the same pattern: Warrior moves from its first row at 3 to its second by 6,
    // while a single King is enough.
    const ClassRowCase cases[] = {
        {ClassHero::Warrior, 2, "hh"}, {ClassHero::Warrior, 3, "Ah"}, {ClassHero::Warrior, 6, "hA"},
        {ClassHero::Mage, 2, "hh"},    {ClassHero::Mage, 3, "Ah"},    {ClassHero::Priest, 2, "Ah"},
        {ClassHero::Priest, 4, "hA"},  {ClassHero::Hunter, 1, "hh"},  {ClassHero::Guardian, 5, "hA"},
        {ClassHero::King, 1, "A"},
    };
    for (const auto& c : cases) {
        ClassHeroHepler::Init();
        // Guards the size of the table, since a row added to or lost from another class would not
        // show in the flags.
        ASSERT_EQ(ClassHeroHepler::Datas().size(), 17u);
        ClassHeroHepler::CheckData(ClassHeroInfo(c.heroClass, c.count));
        EXPECT_EQ(RowFlags(ClassHeroHepler::Datas(), &ClassActiveInfo::ClassHero, c.heroClass), c.flags)
            << ToString(c.heroClass) << " x" << c.count;
    }
}

TEST_F(TraitRowsTest, TextForms) {
    SpeciesActiveInfo s(SpeciesHero::Giant, 2, 4);
    // 3 lies inside the range given as 2 and 4, so the row reports True together with the count it
    // was given.
    s.CheckActive(3);
    EXPECT_EQ(s.ToString(), "Speciese : Giant _ True _ 3");
    ClassActiveInfo c(ClassHero::Mage, 3, 6);
    // 2 is below the lower bound of 3. The row turns inactive but still shows the count.
    c.CheckActive(2);
    EXPECT_EQ(c.ToString(), "Class : Mage_False_2");
    EXPECT_EQ(SpeciesHeroInfo(SpeciesHero::Undead, 2).ToString(), "Speciess Undead_2");
    EXPECT_EQ(ClassHeroInfo(ClassHero::King, 1).ToString(), "Class : King_1");
    EXPECT_TRUE(SpeciesHelper::IsSpecial(SpeciesHero::Darkness));
    EXPECT_FALSE(SpeciesHelper::IsSpecial(SpeciesHero::Giant));
    EXPECT_TRUE(ClassHeroHepler::IsSpecical(ClassHero::King));
    EXPECT_FALSE(ClassHeroHepler::IsSpecical(ClassHero::Warrior));
}

// Counts 0 to 6 of one trait go through the registry's activation; each row of the table reads
// the trait's figures as "active:figure...".
struct TierCase {
    const char* name;
    // feed writes to the static registry and read looks at the result, so read is meaningful only
    // after feed has run.
    std::function<void(int)> feed;
    std::function<std::string()> read;
    // The position in the list is the count, so a case needs seven entries, starting with the one
    // for no hero at all.
    std::vector<std::string> byCount;  // counts 0..6
};

void FeedSpecies(SpeciesHero s, int count) {
    // Starting from Init makes each call independent of the count fed before. For a count of 0
    // CheckData is skipped, so the activation sees the rows just as Init leaves them.
    SpeciesHelper::Init();
    if (count > 0) SpeciesHelper::CheckData(SpeciesHeroInfo(s, count));
    SpeciesHelper::OnCheckActiveAttributeSpecies();
}

void FeedClass(ClassHero c, int count) {
    // Same three steps for classes; the activation has to come last because it builds the effects
    // from the rows.
    ClassHeroHepler::Init();
    if (count > 0) ClassHeroHepler::CheckData(ClassHeroInfo(c, count));
    ClassHeroHepler::OnCheckActiveAttributeClass();
}

// Fetches the effects on each call, so a reader sees the state left by the latest feed.
const SpeciesEffects& Sp() { return SpeciesHelper::Effects(); }
const ClassEffects& Cl() { return ClassHeroHepler::Effects(); }
std::string B(bool b) { return b ? "1" : "0"; }

TEST_F(TraitTiersTest, EveryTraitAtCountsZeroToSix) {
    using S = SpeciesHero;
    using C = ClassHero;
    // These helpers bind a trait and return a function that takes just the count, which is the
    // form feed needs.
    auto sp = [](S s) { return [s](int n) { FeedSpecies(s, n); }; };
    auto cl = [](C c) { return [c](int n) { FeedClass(c, n); }; };
    // A higher tier replaces the lower figure and isn't added to it: Giant goes from 400 to 800,
    // not to 1200. Some flags mark a single tier, so IsTwoNature is set at 2 and 3 types and
    // cleared again from 4.
    const TierCase cases[] = {
        {"Giant", sp(S::Giant), [] { return B(Sp().Giant().IsActive()) + ":" + F(Sp().Giant().HpBonus()); },
         {"0:0", "0:0", "1:400", "1:400", "1:800", "1:800", "1:800"}},
        {"Demon", sp(S::Demon),
         [] { return B(Sp().Demo().IsActive()) + ":" + F(Sp().Demo().DamageRedution()) + ":" + F(Sp().Demo().ArmorRedution()); },
         {"0:0:0", "0:0:0", "1:-15:-3", "1:-15:-3", "1:-30:-6", "1:-30:-6", "1:-30:-6"}},
        {"Undead", sp(S::Undead), [] { return B(Sp().Undead().IsAppear()) + ":" + F(Sp().Undead().FactorAppear()); },
         {"0:0", "0:0", "1:0.5", "1:0.5", "1:0.75", "1:0.75", "1:0.75"}},
        {"Nature", sp(S::Nature), [] { return B(Sp().Nature().IsActive()) + ":" + B(Sp().Nature().IsTwoNature()); },
         {"0:0", "0:0", "1:1", "1:1", "1:0", "1:0", "1:0"}},
        {"Human", sp(S::Human),
         [] {
             // The tiers build on each other here: the Human factors begin at 2 types and stay,
             // and the factors for heroes join them at 4.
             const SpeciesHuman& h = Sp().Human();
             return B(h.IsActive()) + ":" + F(h.FactorDamageBonusHuman()) + ":" + F(h.FactorArmorBonusHuman()) + ":" +
                    F(h.FactorDamageBonusHero()) + ":" + F(h.FactorArmorBonusHero());
         },
         {"0:0:0:0:0", "0:0:0:0:0", "1:0.2:0.2:0:0", "1:0.2:0.2:0:0", "1:0.2:0.2:0.2:0.2", "1:0.2:0.2:0.2:0.2",
          "1:0.2:0.2:0.2:0.2"}},
        {"Darkness", sp(S::Darkness), [] { return B(Sp().Darkness().IsActive()); }, {"0", "0", "0", "1", "1", "1", "1"}},
        {"Elemental", sp(S::Elemental), [] { return F(Sp().Element().FactorArmorMagicBonus()); },
         {"0", "0", "0.2", "0.2", "0.6", "0.6", "0.6"}},
        {"Guardian", cl(C::Guardian), [] { return B(Cl().Guardian().IsActive()) + ":" + F(Cl().Guardian().ArmorBonus()); },
         {"0:0", "0:0", "1:6", "1:6", "1:8", "1:8", "1:8"}},
        {"Hunter", cl(C::Hunter),
         [] {
             // Like Human, the first factor stays at 0.25 and the second is added from 4 types.
             const ClassHunter& h = Cl().Hunter();
             return B(h.IsActive()) + ":" + F(h.FactorAttackSpeedBonusDemo()) + ":" + F(h.FactorAttackSpeedBonusHero());
         },
         {"0:0:0", "0:0:0", "1:0.25:0", "1:0.25:0", "1:0.25:0.25", "1:0.25:0.25", "1:0.25:0.25"}},
        {"Warrior", cl(C::Warrior),
         [] {
             // The two flags exclude each other, and their names don't match the thresholds:
             // IsTwoWarrior holds for 3 and 4 types, IsFourWarrior from 5.
             const ClassWarrior& w = Cl().Warrior();
             return B(w.IsActive()) + ":" + B(w.IsTwoWarrior()) + ":" + B(w.IsFourWarrior());
         },
         {"0:0:0", "0:0:0", "0:0:0", "1:1:0", "1:1:0", "1:0:1", "1:0:1"}},
        {"Assassin", cl(C::Assassin), [] { return B(Cl().Assasin().IsActive()) + ":" + F(Cl().Assasin().FactorDamageBonusX3()); },
         {"0:0", "0:0", "1:0.1", "1:0.1", "1:0.2", "1:0.2", "1:0.2"}},
        {"Mage", cl(C::Mage), [] { return B(Cl().Mage().IsActive()) + ":" + F(Cl().Mage().FactorArmorMagicReduction()); },
         {"0:0", "0:0", "1:0.3", "1:0.3", "1:0.7", "1:0.7", "1:0.7"}},
        {"Priest", cl(C::Priest), [] { return B(Cl().Priest().IsActive()) + ":" + F(Cl().Priest().ManaBonusPerSecond()); },
         {"0:0", "0:0", "0:0", "1:15", "1:20", "1:20", "1:20"}},
        {"Knight", cl(C::Knight), [] { return B(Cl().Knight().IsActive()) + ":" + F(Cl().Knight().FactorActive()); },
         {"0:0", "0:0", "1:0.15", "1:0.15", "1:0.25", "1:0.25", "1:0.25"}},
        {"Warlock", cl(C::Warlock), [] { return B(Cl().Warlock().IsActive()) + ":" + F(Cl().Warlock().FactorHpBonus()); },
         {"0:0", "0:0", "0:0", "1:0.35", "1:0.35", "1:0.35", "1:0.35"}},
    };
    for (const auto& c : cases)
        for (int n = 0; n <= 6; ++n) {
            // Counts run upwards within a trait and drop back to 0 for the next one, so effects
            // left over from the previous trait would show up here.
            c.feed(n);
            EXPECT_EQ(c.read(), c.byCount[n]) << c.name << " with " << n << " types";
        }
}

TEST_F(TraitTiersTest, ActivationStartsFromFreshEffects) {
    // Giant and Guardian are active first, so there is something that the next activation has to
    // take away.
    FeedSpecies(SpeciesHero::Giant, 2);
    FeedClass(ClassHero::Guardian, 4);
    ASSERT_TRUE(SpeciesHelper::Effects().Giant().IsActive());
    // The next activation with the trait gone leaves nothing behind.
    FeedSpecies(SpeciesHero::Human, 2);
    FeedClass(ClassHero::Hunter, 2);
    EXPECT_FALSE(SpeciesHelper::Effects().Giant().IsActive());
    EXPECT_EQ(ClassHeroHepler::Effects().Guardian().ArmorBonus(), 0);
    // The enemy half is separate from the player's.
    EXPECT_FALSE(SpeciesHelper::EffectsEnemy().Human().IsActive());
    // Clear removes the active effects directly, with no new count or activation in between.
    SpeciesHelper::Clear();
    ClassHeroHepler::Clear();
    EXPECT_FALSE(SpeciesHelper::Effects().Human().IsActive());
    EXPECT_FALSE(ClassHeroHepler::Effects().Hunter().IsActive());
}

// ---- counting the board ----

class TraitCountTest : public TraitFixture {
public:
    std::vector<std::string> speciesEvents;
    std::vector<std::string> classEvents;
    // Stores the text of an event in order of arrival, so a test can address a row by its index.
    void OnSpecies(const SpeciesActiveInfo& info) { speciesEvents.push_back(info.ToString()); }
    void OnClass(const ClassActiveInfo& info) { classEvents.push_back(info.ToString()); }

protected:
    void SetUp() override {
        TraitFixture::SetUp();
        EventHandler::onActiveSpecieseUI.Add(this, &TraitCountTest::OnSpecies);
        EventHandler::onActiveClassUI.Add(this, &TraitCountTest::OnClass);
    }
    // The handlers hold a pointer to this fixture, so they are removed before it goes away.
    void TearDown() override {
        EventHandler::onActiveSpecieseUI.Remove(this, &TraitCountTest::OnSpecies);
        EventHandler::onActiveClassUI.Remove(this, &TraitCountTest::OnClass);
        TraitFixture::TearDown();
    }
    // Joins the counts in list order, so comparing the text checks the order of the traits as well
    // as their numbers.
    static std::string Counts(const std::vector<SpeciesHeroInfo>& v) {
        std::string out;
        for (auto& i : v) out += i.ToString() + ";";
        return out;
    }
    static std::string Counts(const std::vector<ClassHeroInfo>& v) {
        std::string out;
        for (auto& i : v) out += i.ToString() + ";";
        return out;
    }
};

TEST_F(TraitCountTest, CopiesOfOneTypeCountOnceInOrderOfFirstAppearance) {
    BattleManager* bm = BattleManager::Instance();
    HeroConfig& giant = NewType({.heroClass = ClassHero::Warrior, .species = SpeciesHero::Giant});
    Join(giant, {0, 0});
    Join(giant, {0, 1}, 2);  // a second copy at another level: still one Giant type
    Join({.heroClass = ClassHero::Hunter, .species = SpeciesHero::Human}, {0, 2});
    Join({.heroClass = ClassHero::Warrior, .species = SpeciesHero::Human}, {0, 3});
    // Four heroes make three types. The Giant counts once despite its copy, and the two Humans are
    // separate types. Warrior comes before Hunter because the first hero placed is a Warrior, and
    // the last one raises it to 2.
    EXPECT_EQ(Counts(bm->SpeciessHero()), "Speciess Giant_1;Speciess Human_2;");
    EXPECT_EQ(Counts(bm->ClassHeros()), "Class : Warrior_2;Class : Hunter_1;");

    BuildEffects();
    EXPECT_FALSE(SpeciesHelper::Effects().Giant().IsActive()) << "two copies of one Giant type give no bonus";
    EXPECT_TRUE(SpeciesHelper::Effects().Human().IsActive());
}

TEST_F(TraitCountTest, EveryBoardChangeRaisesEveryRowAndAbsentTraitsShowZero) {
    Hero* queen = Join({.heroClass = ClassHero::King, .species = SpeciesHero::NightMare_Queen}, {0, 0});
    // A single placement raises one event per row, 16 for species and 17 for classes, including
    // rows whose trait is not on the board.
    ASSERT_EQ(speciesEvents.size(), 16u);
    ASSERT_EQ(classEvents.size(), 17u);
    EXPECT_EQ(speciesEvents[0], "Speciese : Giant _ False _ 0") << "no Giant: not present, count 0";
    EXPECT_EQ(speciesEvents[13], "Speciese : NightMare_Queen _ True _ 1");
    EXPECT_EQ(classEvents[16], "Class : King_True_1") << "one King is enough";
    // A Queen changes no other row.
    for (size_t i = 0; i < speciesEvents.size(); ++i)
        if (i != 13) {
            // The text ends with the count, so a last character of 1 would mean that the Queen had
            // been counted for another species.
            EXPECT_NE(speciesEvents[i].back(), '1') << speciesEvents[i];
        }

    // Emptied so that the next check sees the events of the removal alone.
    speciesEvents.clear();
    classEvents.clear();
    BattleManager::Instance()->OnHeroBackBoard(queen);
    ASSERT_EQ(speciesEvents.size(), 16u);
    EXPECT_EQ(speciesEvents[13], "Speciese : NightMare_Queen _ False _ 0");
    EXPECT_TRUE(BattleManager::Instance()->SpeciessHero().empty());
}

TEST_F(TraitCountTest, FourDemonTypesLeaveTheirRowsInactiveButTheEffectAtTierTwo) {
    JoinTypes(4, {.heroClass = ClassHero::Guardian, .species = SpeciesHero::Demon});
    // Four types are outside the range of both Demon rows, yet the effect takes its second tier
    // from the same count. The rows are counted as well, so the loop can't pass by finding none.
    int demonRows = 0;
    for (const auto& row : SpeciesHelper::Datas())
        if (row.SpeciesType() == SpeciesHero::Demon) {
            ++demonRows;
            EXPECT_FALSE(row.IsActive());
            EXPECT_TRUE(row.IsHas());
            EXPECT_EQ(row.Count(), 4);
        }
    EXPECT_EQ(demonRows, 2);
    BuildEffects();
    // Four types take 30 damage, twice the 15 that two types take.
    EXPECT_EQ(SpeciesHelper::Effects().Demo().DamageRedution(), -30);
}

TEST_F(TraitCountTest, EnemyWaveIsCountedIntoTheEnemyHalfWithoutPanelEvents) {
    BattleManager* bm = BattleManager::Instance();
    AddEnemy({.heroClass = ClassHero::Priest, .species = SpeciesHero::Giant}, {7, 0});
    AddEnemy({.heroClass = ClassHero::Priest, .species = SpeciesHero::Giant}, {7, 1});
    AddEnemy({.heroClass = ClassHero::Priest, .species = SpeciesHero::Undead}, {7, 2});
    // Counts the wave and builds the enemy effects in one call, so no BuildEffects is needed here.
    bm->OnEnemyStart();
    EXPECT_EQ(bm->LengthEnemy(), 0) << "the wave list is emptied after counting";
    // AddEnemy gives every hero a new type, so the two Giants count as 2.
    EXPECT_EQ(Counts(bm->SpeciessEnemy()), "Speciess Giant_2;Speciess Undead_1;");
    EXPECT_EQ(Counts(bm->ClassEnemy()), "Class : Priest_3;");
    // The listeners have been registered since SetUp, so empty lists mean that counting enemies
    // raised no event.
    EXPECT_TRUE(speciesEvents.empty());
    EXPECT_TRUE(classEvents.empty());
    EXPECT_TRUE(SpeciesHelper::EffectsEnemy().Giant().IsActive());
    EXPECT_EQ(ClassHeroHepler::EffectsEnemy().Priest().ManaBonusPerSecond(), 15);
    // The enemies have two Giant types, enough for the bonus, so an active effect here would mean
    // that the two halves share state.
    EXPECT_FALSE(SpeciesHelper::Effects().Giant().IsActive()) << "the player's half is untouched";
    EXPECT_TRUE(bm->SpeciessHero().empty());
}

}  // namespace
