/*
 * Builds the sprite, template and effect factories and the rank colours, each on first request,
 * and keeps them in function-local statics so that callers share one object of each kind. Install
 * is the entry point for start-up: it adds the built-in shapes to the atlas, initialises the three
 * factories and then puts the painted sprites into the atlas. BuildSprites also appends every
 * sprite it paints to a file-wide list, and that list is what Install reads, so it is filled only
 * once Sprites() has run.
 */
#include "scenes/PresentationAssets.h"

#include "engine/render/SpriteAtlas.h"
#include "scenes/IconPainter.h"
#include "scenes/PresentationTemplates.h"

namespace {

// Lets an int loop walk an enum. The loops below rely on the values running from 0 up to Count
// without gaps.
template <class E> constexpr E At(int i) { return static_cast<E>(i); }

// Every generated sprite, so Install can put them (back) into the registry.
std::vector<engine::SpritePtr>& Generated() {
    static std::vector<engine::SpritePtr> all;
    return all;
}

std::shared_ptr<SpritesFactory> BuildSprites() {
    auto f = std::make_shared<SpritesFactory>();
    // Every sprite goes through here on its way to the factory. One that bypassed it would still
    // work through the factory, but Install would not add it to the atlas.
    auto keep = [](engine::SpritePtr s) {
        Generated().push_back(s);
        return s;
    };
    for (int i = 0; i < static_cast<int>(SpeciesHero::Count); ++i) {
        f->SetSpecises(At<SpeciesHero>(i), keep(IconPainter::Species(At<SpeciesHero>(i), false)));
        f->SetSpecisesMini(At<SpeciesHero>(i), keep(IconPainter::Species(At<SpeciesHero>(i), true)));
        // Adds the safe look in both sizes, so a species puts four sprites on the list and a class
        // two.
        for (bool mini : {false, true}) f->SetSpecisesSafe(At<SpeciesHero>(i), mini, keep(IconPainter::Species(At<SpeciesHero>(i), mini, true)));
    }
    for (int i = 0; i < static_cast<int>(ClassHero::Count); ++i) {
        f->SetClass(At<ClassHero>(i), keep(IconPainter::Class(At<ClassHero>(i), false)));
        f->SetClassMini(At<ClassHero>(i), keep(IconPainter::Class(At<ClassHero>(i), true)));
    }
    f->SetPlayerHpIcon(keep(IconPainter::HpFrame(EntityType::Player)));
    f->SetEnemyHpIcon(keep(IconPainter::HpFrame(EntityType::Enemy)));
    f->SetPixel(keep(IconPainter::Pixel()));
    return f;
}

std::shared_ptr<PrefabsFactory> BuildPrefabs() {
    auto f = std::make_shared<PrefabsFactory>();
    f->SetHpLine(PresentationTemplates::HpLine());
    f->SetArcherBullet(PresentationTemplates::ArcherBullet());
    f->SetStar(PresentationTemplates::Star());
    f->SetTextNotification(PresentationTemplates::TextNotification());
    f->SetSpeciesUI(PresentationTemplates::SpeciesUI());
    f->SetClassUI(PresentationTemplates::ClassUI());
    f->SetSettingPopup(PresentationTemplates::SettingPopup());
    f->SetMiniIcon(PresentationTemplates::MiniIcon());
    f->SetPassedMissionPopup(PresentationTemplates::PassedMissionPopup());
    f->SetGameOverPopup(PresentationTemplates::GameOverPopup());
    return f;
}

std::shared_ptr<EffectsFactory> BuildEffects() {
    auto f = std::make_shared<EffectsFactory>();
    for (int i = 0; i < static_cast<int>(EffectsFactory::Slot::Count); ++i)
        f->Set(At<EffectsFactory::Slot>(i), PresentationTemplates::Effect(At<EffectsFactory::Slot>(i)));
    return f;
}

}  // namespace

const std::shared_ptr<PrefabsFactory>& PresentationAssets::Prefabs() {
    static const std::shared_ptr<PrefabsFactory> f = BuildPrefabs();
    return f;
}

const std::shared_ptr<SpritesFactory>& PresentationAssets::Sprites() {
    static const std::shared_ptr<SpritesFactory> f = BuildSprites();
    return f;
}

const std::shared_ptr<EffectsFactory>& PresentationAssets::Effects() {
    static const std::shared_ptr<EffectsFactory> f = BuildEffects();
    return f;
}

const std::shared_ptr<const RankColorConfig>& PresentationAssets::RankColors() {
    // Grey, green, blue, gold: the rarer the rank, the warmer and brighter its rim.
    static const std::shared_ptr<const RankColorConfig> c = std::make_shared<const RankColorConfig>(
        std::vector<engine::Color>{engine::Color::FromBytes(200, 200, 200), engine::Color::FromBytes(80, 200, 90),
                                   engine::Color::FromBytes(70, 130, 240), engine::Color::FromBytes(240, 190, 40)});
    return c;
}

void PresentationAssets::Install() {
    engine::SpriteAtlas::AddBuiltins();
    Prefabs()->Init();
    Sprites()->Init();
    Effects()->Init();
    // By name too, for code that looks sprites up in the registry (which a reset may have cleared).
    for (const engine::SpritePtr& s : Generated()) engine::SpriteAtlas::Add(s);
}
