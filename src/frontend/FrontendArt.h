#pragma once
#include <string>

#include "engine/math/Color.h"
#include "frontend/IdMapSelection.h"

class HeroFactory;
class MapDataSelection;
class MapSelectionConfig;

/// Paints the front end's pictures into the sprite atlas: each map's carousel picture and match
/// background and its levels' cell pictures (in the map's own colours, under the names the data
/// gives), the level status icons and the wallet icons. Names already in the atlas are kept.
class FrontendArt {
public:
    struct Palette {
        engine::Color skyTop, skyBottom, far, near, accent;
    };
    static Palette PaletteOf(IdMapSelection map);

    /// Every picture the maps name, plus the shared icons.
    static void Ensure(const MapSelectionConfig& maps);
    /// The shared icons only.
    static void EnsureIcons();
    /// One map's match background (what the match scene needs of a selected map).
    static void EnsureBackground(const MapDataSelection& map);
    /// The match scene's own background, shown when no map is selected: a plain night slate.
    static void EnsureMatchBackdrop();
    /// A portrait for every hero whose icon the atlas lacks: a medal in the hero's rank colour.
    static void EnsureHeroIcons(const HeroFactory& heroes);

    static constexpr const char* kIconCompleted = "front_completed";
    static constexpr const char* kIconLocked = "front_locked";
    static constexpr const char* kIconCoin = "front_coin";
    static constexpr const char* kIconCash = "front_cash";
    static constexpr const char* kShine = "front_shine";
    static constexpr const char* kMatchBackdrop = "front_match_backdrop";

    /// Landscape pictures (exposed for the gallery of pictures and tests).
    static void PaintMap(const std::string& name, IdMapSelection map, int width, int height, int variant);
};
