/*
 * Checks the lookup tables behind sprites, effects and prefabs, first on factories built by hand
 * and then on the ones the program installs. The early tests fill a local factory with sprites or
 * prefabs whose names reveal which entry a lookup picked. The later ones share process-wide
 * instances: PresentationAssets::Install publishes them, EffectsManager and CombatFx read through
 * them, and the fixture's TearDown clears them again. A test that needs the installed assets must
 * therefore call Install itself before its first lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "heroes/CombatFx.h"
#include "presentation/EffectsFactory.h"
#include "presentation/EffectsManager.h"
#include "presentation/IFloatTextEffect.h"
#include "presentation/PrefabsFactory.h"
#include "presentation/SpriteHelper.h"
#include "presentation/SpritesFactory.h"
#include "scenes/PresentationAssets.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// The name is what the tests compare. The 2 x 2 image only gives the sprite some pixels to own.
engine::SpritePtr Named(const std::string& name) { return engine::MakeSprite(name, engine::ImageBuffer(2, 2)); }

/// A factory whose every field holds a sprite named after it.
SpritesFactory Filled() {
    SpritesFactory f;
    // Counts from 0 up to Count, so a species added before Count is filled without a change here,
    // provided the enumerators stay contiguous.
    for (int i = 0; i < static_cast<int>(SpeciesHero::Count); ++i) {
        auto s = static_cast<SpeciesHero>(i);
        f.SetSpecises(s, Named(std::string(ToString(s))));
        f.SetSpecisesMini(s, Named(std::string(ToString(s)) + "Mini"));
    }
    for (int i = 0; i < static_cast<int>(ClassHero::Count); ++i) {
        auto c = static_cast<ClassHero>(i);
        // The knight's large icon lives in the necromancer's field.
        f.SetClass(c, Named(c == ClassHero::Knight ? "necromancer" : std::string(ToString(c))));
        // The small icon keeps the knight's own name, so a test can tell that only the large
        // lookup is redirected.
        f.SetClassMini(c, Named(std::string(ToString(c)) + "Mini"));
    }
    return f;
}

// Walks the valid species first and then None, Count and 42, which has no enumerator. Those last
// three must give the Undead entry instead of an empty sprite or a read outside the table.
TEST(SpritesFactoryTest, SpeciesLookupsFallBackToUndead) {
    SpritesFactory f = Filled();
    const std::pair<SpeciesHero, const char*> cases[] = {
        {SpeciesHero::Human, "Human"},         {SpeciesHero::Undead, "Undead"},   {SpeciesHero::Nature, "Nature"},
        {SpeciesHero::Giant, "Giant"},         {SpeciesHero::Elemental, "Elemental"},
        {SpeciesHero::Darkness, "Darkness"},   {SpeciesHero::NightMare_Queen, "NightMare_Queen"},
        {SpeciesHero::Demon, "Demon"},         {SpeciesHero::Forgotten, "Forgotten"},
        {SpeciesHero::None, "Undead"},         {SpeciesHero::Count, "Undead"},
        {static_cast<SpeciesHero>(42), "Undead"},
    };
    for (auto [type, name] : cases) {
        EXPECT_EQ(SpriteHelper::GetName(f.GetSpecises(type)), name) << static_cast<int>(type);
        // The small lookup must fall back in the same way as the large one: None has to give
        // "UndeadMini", not an empty name.
        EXPECT_EQ(SpriteHelper::GetName(f.GetSpecisesMini(type)), std::string(name) + "Mini") << static_cast<int>(type);
    }
}

// The knight is the one class whose two sizes disagree: "necromancer" when large, "KnightMini"
// when small. None and Count fall back to Warrior in both sizes.
TEST(SpritesFactoryTest, ClassLookupsGiveKnightTheNecromancerAndFallBackToWarrior) {
    SpritesFactory f = Filled();
    struct Case {
        ClassHero type;
        const char* large;
        const char* mini;
    };
    const Case cases[] = {
        {ClassHero::Guardian, "Guardian", "GuardianMini"}, {ClassHero::Hunter, "Hunter", "HunterMini"},
        {ClassHero::Warrior, "Warrior", "WarriorMini"},    {ClassHero::Assassin, "Assassin", "AssassinMini"},
        {ClassHero::Mage, "Mage", "MageMini"},             {ClassHero::Priest, "Priest", "PriestMini"},
        {ClassHero::Knight, "necromancer", "KnightMini"},  {ClassHero::Warlock, "Warlock", "WarlockMini"},
        {ClassHero::King, "King", "KingMini"},             {ClassHero::None, "Warrior", "WarriorMini"},
        {ClassHero::Count, "Warrior", "WarriorMini"},
    };
    for (const Case& c : cases) {
        // The number streamed after the check identifies the failing row, which matters because
        // Warrior is the right answer for several of them.
        EXPECT_EQ(SpriteHelper::GetName(f.GetClass(c.type)), c.large) << static_cast<int>(c.type);
        EXPECT_EQ(SpriteHelper::GetName(f.GetClassMini(c.type)), c.mini) << static_cast<int>(c.type);
    }
}

// Levels 1 and 4 sit just outside the two filled slots, and 0 and -1 lie below them. They must
// give an empty prefab, so callers can test the result before creating anything.
TEST(EffectsFactoryTest, OnlyLevelsTwoAndThreeHaveAnAura) {
    EffectsFactory f;
    f.Set(EffectsFactory::Slot::EffectLevel2, engine::Prefab{"aura2", [] { return GameObject::Create("a2"); }});
    f.Set(EffectsFactory::Slot::EffectLevel3, engine::Prefab{"aura3", [] { return GameObject::Create("a3"); }});
    const std::pair<int, const char*> cases[] = {{2, "aura2"}, {3, "aura3"}, {1, ""}, {0, ""}, {4, ""}, {-1, ""}};
    for (auto [level, name] : cases) {
        // The lookup hands back a reference even for a level without an aura, so there is an
        // object to read the empty name from.
        const engine::Prefab& p = f.GetEffectLevel(level);
        EXPECT_EQ(p.name, name) << level;
        // The expected truth value comes from the name: "aura2" starts with a character, so the
        // prefab must be usable, while "" starts with the terminator, so it must be false.
        EXPECT_EQ(static_cast<bool>(p), *name != '\0') << level;
    }
}

// Base for the tests that touch the installed factories and the combat lookup, which outlive a
// single test.
class AssetsTest : public ct::test::EngineFixture {
protected:
    // Clears the shared instances before the engine fixture shuts down. Without this, a test would
    // start with whatever factories the previous one had installed.
    void TearDown() override {
        PrefabsFactory::ResetInstance();
        SpritesFactory::ResetInstance();
        EffectsFactory::ResetInstance();
        CombatFx::Reset();
        ct::test::EngineFixture::TearDown();
    }
};

// Resets first, so the result does not depend on what was installed before, then checks the state
// on both sides of Install.
TEST_F(AssetsTest, FactoriesAreEmptyUntilInstalled) {
    PrefabsFactory::ResetInstance();
    SpritesFactory::ResetInstance();
    EffectsFactory::ResetInstance();
    EXPECT_EQ(SpritesFactory::Instance(), nullptr);
    // With no effects factory there is no template to build from, and the call must report that
    // with null instead of failing.
    EXPECT_EQ(EffectsManager::PlayDamageTextFx(engine::Vector3(0.f), 3, engine::Vector3(0.f)), nullptr);
    PresentationAssets::Install();
    // Compares addresses, not contents: the published instance has to be the very object that
    // PresentationAssets holds, not a copy.
    EXPECT_EQ(SpritesFactory::Instance(), PresentationAssets::Sprites().get());
    EXPECT_EQ(PrefabsFactory::Instance(), PresentationAssets::Prefabs().get());
    EXPECT_EQ(EffectsFactory::Instance(), PresentationAssets::Effects().get());
}

TEST_F(AssetsTest, EveryGeneratedLookupHasItsOwnSprite) {
    PresentationAssets::Install();
    const SpritesFactory& f = *SpritesFactory::Instance();
    // Plain pointers are enough for comparing identity here, because the factory goes on holding
    // the sprites while the test runs.
    std::vector<const engine::Sprite*> seen;
    // Runs the checks for one lookup and remembers the sprite. The ASSERT inside leaves only this
    // lambda, so a missing sprite is reported and the remaining lookups are still checked.
    auto fresh = [&](const engine::SpritePtr& s, const std::string& name) {
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->name, name);
        EXPECT_GT(s->width(), 0);
        EXPECT_TRUE(engine::SpriteAtlas::Has(name)) << name;
        // Compares with the sprites seen so far, which catches two lookups sharing one image even
        // if their names were right.
        for (const engine::Sprite* other : seen) EXPECT_NE(other, s.get()) << name;
        seen.push_back(s.get());
    };
    for (int i = 0; i < static_cast<int>(SpeciesHero::Count); ++i) {
        std::string n(ToString(static_cast<SpeciesHero>(i)));
        fresh(f.GetSpecises(static_cast<SpeciesHero>(i)), "icon/species/" + n);
        fresh(f.GetSpecisesMini(static_cast<SpeciesHero>(i)), "icon/species/" + n + ".mini");
    }
    for (int i = 0; i < static_cast<int>(ClassHero::Count); ++i) {
        std::string n(ToString(static_cast<ClassHero>(i)));
        fresh(f.GetClass(static_cast<ClassHero>(i)), "icon/class/" + n);
        fresh(f.GetClassMini(static_cast<ClassHero>(i)), "icon/class/" + n + ".mini");
    }
    fresh(f.PlayerHpIcon(), "bar/hp.player");
    fresh(f.EnemyHpIcon(), "bar/hp.enemy");
    fresh(f.Pixel(), "pixel.1");
    // The bar grows from its left end: its whole length lies right of the pivot.
    EXPECT_FLOAT_EQ(SpriteHelper::GetRightExtent(f.PlayerHpIcon()), SpriteHelper::GetWidth(f.PlayerHpIcon()));
}

TEST_F(AssetsTest, EveryTemplateBuildsAnObject) {
    PresentationAssets::Install();
    const PrefabsFactory& p = *PrefabsFactory::Instance();
    // Takes addresses because an initializer list cannot hold references. The accessors return
    // references into the factory, so the pointers stay good while it is installed.
    for (const engine::Prefab* t : {&p.HpLine(), &p.ArcherBullet(), &p.Star(), &p.TextNotification(), &p.SpeciesUI(),
                                    &p.ClassUI(), &p.SettingPopup(), &p.MiniIcon(), &p.PassedMissionPopup(), &p.GameOverPopup()}) {
        ASSERT_TRUE(*t);
        GameObject* go = GameObject::Instantiate(*t);
        ASSERT_NE(go, nullptr) << t->name;
        // The new object carries the template's name unchanged, with no suffix for being a copy.
        EXPECT_EQ(go->Name(), t->name);
    }
    const EffectsFactory& e = *EffectsFactory::Instance();
    // Goes through the slots by number, so a slot added before Count without an installed template
    // fails here, with its name in the message.
    for (int i = 0; i < static_cast<int>(EffectsFactory::Slot::Count); ++i) {
        auto slot = static_cast<EffectsFactory::Slot>(i);
        ASSERT_TRUE(e.Get(slot)) << EffectsFactory::SlotName(slot);
        GameObject* go = GameObject::Instantiate(e.Get(slot));
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->Name(), EffectsFactory::SlotName(slot));
    }
}

// Two of the names are compared with the factory's own entry and one with a literal, then a star
// is really created to show that the lookup leads to a usable template.
TEST_F(AssetsTest, CombatLooksItsEffectsUpThroughTheFactories) {
    PresentationAssets::Install();
    EXPECT_EQ(CombatFx::Get(CombatFx::Id::EffectKnight).name, EffectsFactory::Instance()->EffectKnight().name);
    EXPECT_EQ(CombatFx::Get(CombatFx::Id::FxCritDamage).name, "FxCritDamage");
    EXPECT_EQ(CombatFx::Get(CombatFx::Id::Star).name, PrefabsFactory::Instance()->Star().name);
    GameObject* star = CombatFx::CreateAt(CombatFx::Id::Star, engine::Vector3(0.f));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Name(), "Star");
}

/// Records how it was played.
class RecordingText : public engine::Component, public IFloatTextEffect {
public:
    void PlayText(const engine::Vector3& spawnPos, int number, int sortOrder, Faded onFaded, float duration, float scale,
                  float upHeightScale) override {
        ++plays;
        at = spawnPos;
        // The parameter hides the field of the same name, so this-> is needed for the value to
        // reach the field.
        this->number = number;
        order = sortOrder;
        hasCallback = static_cast<bool>(onFaded);
        this->duration = duration;
        this->scale = scale;
        up = upHeightScale;
    }
    int plays = 0, number = 0, order = 0;
    // Starts as true, so the later check for false can pass only if PlayText ran and was given an
    // empty callback.
    bool hasCallback = true;
    float duration = 0.f, scale = 0.f, up = 0.f;
    engine::Vector3 at{0.f};
};

TEST_F(AssetsTest, DamageTextIsCreatedAtThePositionAndPlayedAboveIt) {
    EffectsFactory effects;
    effects.Set(EffectsFactory::Slot::FxDamageText, engine::Prefab{"FxDamageText", [] {
                                                       GameObject* go = GameObject::Create("FxDamageText");
                                                       go->AddComponent<RecordingText>();
                                                       return go;
                                                   }});
    // Makes this local factory the one EffectsManager reads. It has to stay in scope until the
    // effect has been created.
    effects.Init();
    // The last argument is an offset for the text alone: the object stays at (1, 2, 3), while
    // PlayText receives (1, 2, 3) + (0, 0, 1) = (1, 2, 4).
    GameObject* go = EffectsManager::PlayDamageTextFx({1.f, 2.f, 3.f}, 7, {0.f, 0.f, 1.f});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(1.f, 2.f, 3.f));
    auto* text = go->GetComponent<RecordingText>();
    EXPECT_EQ(text->plays, 1);
    EXPECT_EQ(text->at, engine::Vector3(1.f, 2.f, 4.f));
    EXPECT_EQ(text->number, 7);
    // This and the lines below pin the values the manager supplies by itself, since the caller
    // passes only a position, a number and an offset.
    EXPECT_EQ(text->order, 1000);
    EXPECT_FALSE(text->hasCallback);
    EXPECT_FLOAT_EQ(text->duration, 0.5f);
    EXPECT_FLOAT_EQ(text->scale, 0.11f);
    EXPECT_FLOAT_EQ(text->up, 1.f);
}

TEST_F(AssetsTest, TheGamesDamageTextRemovesItself) {
    PresentationAssets::Install();
    // Held through a Ref, which turns false once the object is destroyed. A raw pointer could not
    // be tested after that.
    engine::Ref<GameObject> go = EffectsManager::PlayDamageTextFx(engine::Vector3(0.f), 3, engine::Vector3(0.f));
    ASSERT_TRUE(go);
    // At 60 frames a second the text must still exist after one second and be gone after two,
    // which leaves its exact lifetime free within that span.
    engine::World::RunFrames(60);
    EXPECT_TRUE(go);
    engine::World::RunFrames(60);
    EXPECT_FALSE(go);
}

}  // namespace
