#pragma once
#include <memory>

#include "presentation/EffectsFactory.h"
#include "presentation/PrefabsFactory.h"
#include "presentation/RankColorConfig.h"
#include "presentation/SpritesFactory.h"

/// The game's generated look: paints every icon and bar frame into the sprite registry and
/// fills the three factories and the rank colours with the game's own templates. There is no
/// art; everything is drawn from shapes at start-up.
class PresentationAssets {
public:
    /// Builds the assets once and registers the factories (Init, in the manager's order:
    /// templates, sprites, effects). Safe to call again; it re-registers the same assets.
    static void Install();
    /// The assets (built on first use).
    static const std::shared_ptr<PrefabsFactory>& Prefabs();
    static const std::shared_ptr<SpritesFactory>& Sprites();
    static const std::shared_ptr<EffectsFactory>& Effects();
    static const std::shared_ptr<const RankColorConfig>& RankColors();
};
