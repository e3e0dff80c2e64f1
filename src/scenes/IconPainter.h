#pragma once
#include "engine/render/Sprite.h"
#include "heroes/ClassHero.h"
#include "heroes/EntityType.h"
#include "heroes/SpeciesHero.h"

/// Paints the game's icons from shapes: species icons are a disc in the species colour with a
/// pale emblem, class icons a dark badge with a pale pictogram, so a glance tells both apart.
/// Sprite names: "icon/species/<Name>", "icon/class/<Name>", with ".mini" for the small ones.
class IconPainter {
public:
    static constexpr int kLarge = 96;
    static constexpr int kMini = 48;

    /// In the usual palette, or the colour-blind one (".safe" after the name).
    static engine::SpritePtr Species(SpeciesHero s, bool mini, bool colorBlind = false);
    static engine::SpritePtr Class(ClassHero c, bool mini);
    /// A hit-point bar frame: dark inside, a rim in the side's colour; pivot at its left end.
    static engine::SpritePtr HpFrame(EntityType side);
    /// A level star: gold with a dark outline.
    static engine::SpritePtr Star();
    /// A divider tick of a hit-point bar.
    static engine::SpritePtr HpLine();
    /// An archer's glowing shot.
    static engine::SpritePtr Bullet();
    /// One white pixel.
    static engine::SpritePtr Pixel();
};
