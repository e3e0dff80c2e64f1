/*
 * Builds a table from sprite names to art pictures and plugs it into the engine as the resolver
 * for painted sprites. Bind starts from an empty table, fills it from the content and the current
 * ArtConfig, and installs Lookup last. The table is static, so a new Bind replaces the earlier one
 * for the whole program.
 */
#include "presentation/ArtNames.h"

#include "engine/art/ArtOverride.h"
#include "frontend/FrontendArt.h"
#include "frontend/LevelDataSelectionConfig.h"
#include "frontend/MapSelectionConfig.h"
#include "heroes/HeroFactory.h"
#include "match/GameContent.h"
#include "presentation/ArtConfig.h"
#include "presentation/ArtSetup.h"

// ArtConfig::SetCurrent must have run before; otherwise Bind ends with an empty table and no
// resolver.
void ArtNames::Bind(const GameContent& content) {
    Reset();
    const auto& art = ArtConfig::Current();
    if (!art) return;
    auto add = [](const std::string& name, const std::string& path, const engine::ArtImage::Look& look) {
        if (name.empty()) return;
        // A picture that cannot be had gets no entry, so Lookup returns nullptr for its name. When
        // a name is added twice, the later picture wins.
        if (engine::ArtImagePtr image = ArtSetup::Image(path, look)) _names[name] = image;
    };
    // Portraits keep their painters' colours but for the team magenta, shown in the player's blue.
    const engine::ArtImage::Look portrait{100.f, {0.5f, 0.5f}, ArtSetup::Team(EntityType::Player)};
    if (const auto& heroes = content.Heroes())
        for (int i = 0; i < heroes->Count(); ++i)
            if (const HeroConfig* c = heroes->GetDataByIndex(i))
                if (const HeroArt* h = art->Hero(c->HeroID())) add(c->Icon(), h->portrait, portrait);
    if (const auto& maps = content.Maps())
        for (const MapDataSelection& map : maps->Data()) {
            // One landscape serves the map's icon, its in-game background and all its levels, cut
            // around the same focus.
            const ArtConfig::MapArt* m = art->Map(map.Id());
            if (!m) continue;
            engine::ArtImage::Look landscape;
            landscape.focus = m->focus;
            add(map.Icon(), m->landscape, landscape);
            add(map.BackgroundIngame(), m->landscape, landscape);
            if (map.LevelConfig())
                for (const LevelDataSelection& level : map.LevelConfig()->Data()) add(level.Background(), m->landscape, landscape);
        }
    add(FrontendArt::kMatchBackdrop, art->MenuLandscape(), {});
    add(FrontendArt::kIconCoin, art->Coin(), {});
    // The large class badges only: at the bars' small size the set's attack icons blur.
    for (int i = 0; i < static_cast<int>(ClassHero::Count); ++i) {
        const auto c = static_cast<ClassHero>(i);
        add("icon/class/" + std::string(ToString(c)), art->ClassIcon(c), {});
    }
    // With an empty table the resolver stays unset, as Reset left it.
    if (!_names.empty()) engine::ArtOverride::SetResolver(&ArtNames::Lookup);
}

engine::ArtImagePtr ArtNames::Lookup(const std::string& spriteName) {
    auto it = _names.find(spriteName);
    return it == _names.end() ? nullptr : it->second;
}

void ArtNames::Reset() {
    _names.clear();
    engine::ArtOverride::SetResolver(nullptr);
}
