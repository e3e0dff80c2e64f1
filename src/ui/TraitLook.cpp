/*
 * Paints the badges of species and classes and colours their counts. An icon request builds a name
 * and looks it up in the sprite atlas; on a miss it registers a sprite whose pixels a lambda
 * paints later, so the name must cover whatever changes the picture. The activation checks and the
 * count colours repeat the same first thresholds in separate functions: change both together, or a
 * count would turn yellow at another number than the one that activates its trait.
 */
#include "ui/TraitLook.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "presentation/ExtentionsMethod.h"
#include "presentation/HeroPalette.h"
#include "presentation/SpeciesPalette.h"
#include "ui/HudText.h"

using engine::Color;

// Same palette as the hero tokens, so a badge matches the heroes it counts.
Color TraitLook::SpeciesColor(SpeciesHero s) { return HeroPalette::Species(s); }

Color TraitLook::ClassColor(ClassHero c) {
    switch (c) {
        case ClassHero::Guardian: return Color::FromBytes(90, 120, 200);
        case ClassHero::Hunter: return Color::FromBytes(70, 150, 70);
        case ClassHero::Warrior: return Color::FromBytes(190, 80, 60);
        case ClassHero::Assassin: return Color::FromBytes(80, 80, 90);
        case ClassHero::Mage: return Color::FromBytes(130, 80, 200);
        case ClassHero::Priest: return Color::FromBytes(220, 200, 120);
        case ClassHero::Knight: return Color::FromBytes(150, 160, 180);
        case ClassHero::Warlock: return Color::FromBytes(150, 40, 120);
        case ClassHero::King: return Color::FromBytes(230, 180, 40);
        // Values outside the nine classes, such as Count, get a neutral grey.
        default: return Color::FromBytes(150, 150, 150);
    }
}

const char* TraitLook::ClassGlyph(ClassHero c) { return HeroPalette::ClassGlyph(c); }

namespace {
// Registered with its size; the pixels are painted when a panel first draws it, so a match
// that is never looked at (headless) paints no badge.
engine::SpritePtr AddBadge(const std::string& name, std::function<engine::ImageBuffer()> paint) {
    // Both painters below return a 64 by 64 buffer; the size declared here has to match theirs.
    auto sprite = engine::MakeDeferredSprite(name, 64, 64, std::move(paint));
    engine::SpriteAtlas::Add(sprite);
    return sprite;
}

// The name alone is the key: a second call with the same name and another fill returns the sprite
// in the first colour.
engine::SpritePtr Badge(const std::string& name, Color fill) {
    if (engine::SpriteAtlas::Has(name)) return engine::SpriteAtlas::Get(name);
    // The fill is captured by value because the painter can run long after this call has returned.
    return AddBadge(name, [fill] {
        engine::ImageBuffer img(64, 64);
        const Color rim(1.f, 1.f, 1.f, 0.9f);
        img.FillRoundedRect(2.f, 2.f, 60.f, 60.f, 12.f, rim);
        // Drawn over the larger rim rectangle: starting at 6 instead of 2 and 52 wide instead of
        // 60, it leaves 4 pixels of rim on each side.
        img.FillRoundedRect(6.f, 6.f, 52.f, 52.f, 9.f, fill);
        img.VerticalShade(Color(1.f, 1.f, 1.f, 1.f), Color(0.75f, 0.75f, 0.75f, 1.f));
        return img;
    });
}
}  // namespace

engine::SpritePtr TraitLook::SpeciesIcon(SpeciesHero s) {
    // One sprite per palette: switching paints the other set once and keeps both.
    std::string name = "trait.species." + std::string(ToString(s)) + (SpeciesPalette::ColorBlind() ? ".safe" : "");
    if (engine::SpriteAtlas::Has(name)) return engine::SpriteAtlas::Get(name);
    // Colour and shape are taken now, under the palette the name says.
    return AddBadge(name, [fill = SpeciesColor(s), shape = SpeciesPalette::ShapeOf(s)] {
        constexpr float c = 32.f;
        const Color rim(1.f, 1.f, 1.f, 0.9f);
        engine::ImageBuffer img(64, 64);
        img.FillCircle(c, c, 30.f, HeroPalette::Slate());
        img.StrokeCircle(c, c, 30.f, 2.f, rim);
        // Corners lie on a circle of radius r around the centre, and a turn of 0 puts the first at
        // (32, 32 - r). The triangle with r = 24 gets (32, 8), (52.8, 44) and (11.2, 44).
        auto polygon = [&](int sides, float r, float turn) {
            std::vector<engine::Vector2> pts;
            for (int i = 0; i < sides; ++i) {
                float a = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
                pts.push_back({c + r * std::sin(a), c - r * std::cos(a)});
            }
            img.FillPolygon(pts, fill);
        };
        // There is no default: a shape not listed here would leave just the slate disc and its
        // rim.
        switch (shape) {
            case SpeciesPalette::Shape::Circle: img.FillCircle(c, c, 20.f, fill); break;
            case SpeciesPalette::Shape::Square: img.FillRect(c - 17.f, c - 17.f, 34.f, 34.f, fill); break;
            case SpeciesPalette::Shape::Triangle: polygon(3, 24.f, 0.f); break;
            // With no turn the four corners fall on the axes, which keeps it distinct from the
            // axis-aligned square above.
            case SpeciesPalette::Shape::Diamond: polygon(4, 23.f, 0.f); break;
            // 0.5236 is a twelfth of a full turn, 30 degrees: the corners at (42.5, 13.8) and
            // (21.5, 13.8) then form a flat edge instead of a point.
            case SpeciesPalette::Shape::Hexagon: polygon(6, 21.f, 0.5236f); break;
            case SpeciesPalette::Shape::Star: img.FillStar(c, c, 24.f, 10.f, 5, fill); break;
            case SpeciesPalette::Shape::Pentagon: polygon(5, 21.f, 0.f); break;
            case SpeciesPalette::Shape::Cross:
                img.FillRect(c - 7.f, c - 21.f, 14.f, 42.f, fill);
                img.FillRect(c - 21.f, c - 7.f, 42.f, 14.f, fill);
                break;
            case SpeciesPalette::Shape::Ring: img.StrokeCircle(c, c, 17.f, 7.f, fill); break;
        }
        return img;
    });
}

engine::SpritePtr TraitLook::ClassIcon(ClassHero c) {
    return Badge("trait.class." + std::string(ToString(c)), ClassColor(c));
}

// The 3 and 2 here are also the `first` values in SetColorSpecies.
bool TraitLook::CheckSpecsActive(int count, SpeciesHero s) { return count >= (ExtentionsMethod::IsDarkness(s) ? 3 : 2); }

bool TraitLook::CheckClassActive(int count, ClassHero c) {
    bool three = ExtentionsMethod::IsWarrior(c) || ExtentionsMethod::IsPriest(c) || ExtentionsMethod::IsWarlock(c);
    return count >= (three ? 3 : 2);
}

// Only `count` picks the colour; `text` is wrapped as it comes. Both ends of the band are yellow:
// with first 2 and top 3, a count of 1 is white, 2 and 3 are yellow and 4 is fuchsia.
std::string TraitLook::Band(const std::string& text, int count, int first, int top) {
    const char* hex = count < first ? HudText::kWhite : count <= top ? HudText::kYellow : HudText::kFuchsia;
    return HudText::Colored(text, hex);
}

// Darkness stays yellow from 3 to 5 and turns fuchsia at 6; the other species do so at 4.
std::string TraitLook::SetColorSpecies(const std::string& text, int count, SpeciesHero s) {
    return ExtentionsMethod::IsDarkness(s) ? Band(text, count, 3, 5) : Band(text, count, 2, 3);
}

std::string TraitLook::SetColorClass(const std::string& text, int count, ClassHero c) {
    // The same three classes as in CheckClassActive; their band is 3 to 4, so 5 is the first
    // fuchsia count.
    bool three = ExtentionsMethod::IsWarrior(c) || ExtentionsMethod::IsPriest(c) || ExtentionsMethod::IsWarlock(c);
    return three ? Band(text, count, 3, 4) : Band(text, count, 2, 3);
}
