/*
 * Compares species colours, icons and shapes with the colour-blind switch off and on. For each
 * listed species the first test reads both variants in turn, and gathers shapes and switched
 * colours in sets, so that two species sharing one leave a set smaller than the list. The switch
 * is static state, so what a read returns depends on the last SetColorBlind, Reset or Load before
 * it. The second test follows the choice through storage and back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SpriteAtlas.h"
#include "frontend/GamePrefs.h"
#include "presentation/HeroPalette.h"
#include "presentation/SpeciesPalette.h"
#include "support/GameFixture.h"
#include "ui/TraitLook.h"

using ct::test::GameFixture;

class SpeciesPaletteTest : public GameFixture {};

namespace {

const SpeciesHero kSpecies[] = {SpeciesHero::Human,     SpeciesHero::Undead,   SpeciesHero::Nature,
                                SpeciesHero::Giant,     SpeciesHero::Elemental, SpeciesHero::Darkness,
                                SpeciesHero::NightMare_Queen, SpeciesHero::Demon, SpeciesHero::Forgotten};

std::tuple<int, int, int> Bytes(engine::Color c) {
    // Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Whole
    // bytes let a palette colour be compared exactly with one read back from a pixel.
    return {static_cast<int>(c.r * 255.f + 0.5f), static_cast<int>(c.g * 255.f + 0.5f), static_cast<int>(c.b * 255.f + 0.5f)};
}

}  // namespace

// Switching changes every species' colour and icon; in both palettes each species keeps a shape
// of its own, so colour is never the only cue.
TEST_F(SpeciesPaletteTest, SwitchChangesEveryColourAndIconAndShapesStayDistinct) {
    std::set<SpeciesPalette::Shape> shapes;
    std::set<std::tuple<int, int, int>> safeColours;
    for (SpeciesHero s : kSpecies) {
        SCOPED_TRACE(std::string(ToString(s)));
        shapes.insert(SpeciesPalette::ShapeOf(s));
        SpeciesPalette::SetColorBlind(false);
        auto normal = Bytes(HeroPalette::Species(s));
        engine::SpritePtr normalIcon = TraitLook::SpeciesIcon(s);
        SpeciesPalette::SetColorBlind(true);
        auto safe = Bytes(HeroPalette::Species(s));
        engine::SpritePtr safeIcon = TraitLook::SpeciesIcon(s);
        EXPECT_NE(normal, safe);
        safeColours.insert(safe);
        ASSERT_TRUE(normalIcon && safeIcon);
        EXPECT_NE(normalIcon.get(), safeIcon.get());
        // The shape sits in the middle of the badge, in the species' colour (a ring around it).
        bool ring = SpeciesPalette::ShapeOf(s) == SpeciesPalette::Shape::Ring;
        // A ring has no species colour at its centre (32, 32), so it is sampled 17 pixels away, at
        // y = 15.
        engine::Color onShape = safeIcon->image().GetPixel(32, ring ? 15 : 32);
        EXPECT_EQ(Bytes(onShape), safe);
    }
    EXPECT_EQ(shapes.size(), std::size(kSpecies));
    EXPECT_EQ(safeColours.size(), std::size(kSpecies));
}

TEST_F(SpeciesPaletteTest, TheChoiceIsStored) {
    SpeciesPalette::SetColorBlind(true);
    // Reset turns the switch off in memory but leaves the stored preference, so the true seen
    // after Load can only come from storage.
    SpeciesPalette::Reset();
    EXPECT_FALSE(SpeciesPalette::ColorBlind());
    SpeciesPalette::Load();
    EXPECT_TRUE(SpeciesPalette::ColorBlind());
    EXPECT_TRUE(GamePrefs::GetBool(SpeciesPalette::kPrefKey, false));
}
