/*
 * Paints the game's small pictures from circles, boxes, stars and polygons and hands them to the
 * engine as named sprites. The species, class and bar-frame methods give the engine a size and a
 * paint lambda, which captures its inputs by value because it runs after the method has returned;
 * the star, tick, shot and pixel are painted at once. Icon lambdas lay down a background first,
 * then wrap the image in a Pen and let SpeciesEmblem or ClassPictogram draw over it. Those two
 * also receive the background colour, so that details drawn in it look like holes.
 */
#include "scenes/IconPainter.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "presentation/HeroPalette.h"

namespace {

using engine::Color;
using engine::ImageBuffer;
using engine::Vector2;

/// Draws in a unit square (0..1, y down) mapped onto the image, so each pictogram is written
/// once and painted at any size.
struct Pen {
    // A reference, so a Pen may not outlive its image; the paint lambdas keep both on their own
    // stack.
    ImageBuffer& img;
    // One factor serves both axes, so the image has to be square; in a wide one the shapes would
    // not fill the width.
    float size;
    // The colour used by the overloads that take none.
    Color ink;
    // At size 96 the point (0.5, 0.38) becomes (48, 36.48); at size 48 it becomes (24, 18.24).
    Vector2 P(float x, float y) const { return {x * size, y * size}; }
    float L(float v) const { return v * size; }
    // The points follow the outline in order, and the shape may be concave, as the hourglass and
    // the crown are.
    void Poly(std::initializer_list<Vector2> pts, Color c) const {
        std::vector<Vector2> px;
        for (Vector2 p : pts) px.push_back(P(p.x, p.y));
        img.FillPolygon(px, c);
    }
    void Poly(std::initializer_list<Vector2> pts) const { Poly(pts, ink); }
    // Thickness is a fraction too: 0.025 gives 2.4 pixels on a large icon and 1.2 on a mini one,
    // so thinner strokes soon fade on the mini.
    void Line(float x0, float y0, float x1, float y1, float t, Color c) const { img.Line(P(x0, y0), P(x1, y1), L(t), c); }
    void Line(float x0, float y0, float x1, float y1, float t) const { Line(x0, y0, x1, y1, t, ink); }
    void Disc(float x, float y, float r, Color c) const { img.FillCircle(L(x), L(y), L(r), c); }
    void Disc(float x, float y, float r) const { Disc(x, y, r, ink); }
    void Box(float x, float y, float w, float h, float r, Color c) const { img.FillRoundedRect(L(x), L(y), L(w), L(h), L(r), c); }
    // The position is the top left corner, not the centre as with Disc: a box 0.4 wide is centred
    // by starting at 0.3.
    void Box(float x, float y, float w, float h, float r = 0.f) const { Box(x, y, w, h, r, ink); }
    /// An arc as a thick polyline, angles in degrees (0 = right, clockwise on screen).
    void Arc(float cx, float cy, float r, float a0, float a1, float t) const {
        const int steps = 16;
        for (int i = 0; i < steps; ++i) {
            // Each piece ends at the angle where the next one starts, so the arc has no gaps. From
            // 120 to 240 degrees a step is 7.5, and the first piece runs from 120 to 127.5.
            float u0 = engine::Mathf::Deg2Rad * (a0 + (a1 - a0) * static_cast<float>(i) / steps);
            float u1 = engine::Mathf::Deg2Rad * (a0 + (a1 - a0) * static_cast<float>(i + 1) / steps);
            Line(cx + r * std::cos(u0), cy + r * std::sin(u0), cx + r * std::cos(u1), cy + r * std::sin(u1), t);
        }
    }
};

// Scales the colour channels and leaves alpha alone, so a solid rim stays solid. Nothing is
// clamped, so f is meant to lie between 0 and 1.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Later shapes cover earlier ones, so the order within a case matters. The body argument must be
// the colour already filled behind the emblem, or the cut-out details would show as patches.
void SpeciesEmblem(const Pen& p, SpeciesHero s, Color body) {
    switch (s) {
        case SpeciesHero::Human:  // head and shoulders
            p.Disc(0.5f, 0.38f, 0.12f);
            p.Box(0.3f, 0.54f, 0.4f, 0.22f, 0.1f);
            break;
        case SpeciesHero::Undead:  // skull
            p.Disc(0.5f, 0.44f, 0.19f);
            p.Box(0.39f, 0.52f, 0.22f, 0.2f, 0.04f);
            p.Disc(0.43f, 0.45f, 0.055f, body);
            p.Disc(0.57f, 0.45f, 0.055f, body);
            p.Line(0.47f, 0.64f, 0.47f, 0.7f, 0.025f, body);
            p.Line(0.53f, 0.64f, 0.53f, 0.7f, 0.025f, body);
            break;
        case SpeciesHero::Nature:  // leaf with its vein
            p.Poly({{0.5f, 0.2f}, {0.66f, 0.34f}, {0.7f, 0.5f}, {0.62f, 0.66f}, {0.5f, 0.76f}, {0.38f, 0.66f}, {0.3f, 0.5f},
                    {0.34f, 0.34f}});
            // The vein runs to 0.8, past the leaf's tip at 0.76; the overshoot can't be seen
            // because it has the disc's own colour.
            p.Line(0.5f, 0.3f, 0.5f, 0.8f, 0.03f, body);
            p.Line(0.5f, 0.48f, 0.6f, 0.4f, 0.022f, body);
            p.Line(0.5f, 0.58f, 0.4f, 0.5f, 0.022f, body);
            break;
        case SpeciesHero::Giant:  // two peaks
            p.Poly({{0.2f, 0.72f}, {0.42f, 0.3f}, {0.62f, 0.72f}});
            p.Poly({{0.46f, 0.72f}, {0.64f, 0.42f}, {0.82f, 0.72f}});
            p.Poly({{0.36f, 0.42f}, {0.42f, 0.3f}, {0.48f, 0.42f}}, body);
            break;
        case SpeciesHero::Elemental:  // a drop
            p.Disc(0.5f, 0.58f, 0.17f);
            // The base is placed where the triangle meets the disc's edge: at y 0.54 a disc of
            // radius 0.17 centred on 0.58 is about 0.165 wide to either side, giving 0.335 and
            // 0.665.
            p.Poly({{0.5f, 0.2f}, {0.665f, 0.54f}, {0.335f, 0.54f}});
            p.Disc(0.44f, 0.6f, 0.05f, body);
            break;
        case SpeciesHero::Darkness:  // crescent
            p.Disc(0.48f, 0.5f, 0.24f);
            // Bites into the first disc. It reaches x 0.79 where the first ends at 0.72, so the
            // crescent is open on the right.
            p.Disc(0.58f, 0.44f, 0.21f, body);
            break;
        case SpeciesHero::NightMare_Queen:  // an eye
            p.Poly({{0.2f, 0.5f}, {0.35f, 0.38f}, {0.5f, 0.34f}, {0.65f, 0.38f}, {0.8f, 0.5f}, {0.65f, 0.62f}, {0.5f, 0.66f},
                    {0.35f, 0.62f}});
            p.Disc(0.5f, 0.5f, 0.11f, body);
            p.Disc(0.5f, 0.5f, 0.045f);
            break;
        case SpeciesHero::Demon:  // horned head
            p.Poly({{0.3f, 0.5f}, {0.22f, 0.26f}, {0.4f, 0.42f}});
            p.Poly({{0.7f, 0.5f}, {0.78f, 0.26f}, {0.6f, 0.42f}});
            p.Disc(0.5f, 0.56f, 0.18f);
            p.Poly({{0.4f, 0.52f}, {0.47f, 0.56f}, {0.4f, 0.58f}}, body);
            p.Poly({{0.6f, 0.52f}, {0.53f, 0.56f}, {0.6f, 0.58f}}, body);
            break;
        case SpeciesHero::Forgotten:  // hourglass
            p.Box(0.3f, 0.22f, 0.4f, 0.06f, 0.02f);
            p.Box(0.3f, 0.72f, 0.4f, 0.06f, 0.02f);
            // One outline for both bulbs, pinched at half height to a neck from 0.48 to 0.52.
            p.Poly({{0.35f, 0.28f}, {0.65f, 0.28f}, {0.52f, 0.5f}, {0.65f, 0.72f}, {0.35f, 0.72f}, {0.48f, 0.5f}});
            p.Poly({{0.42f, 0.34f}, {0.58f, 0.34f}, {0.5f, 0.46f}}, body);
            break;
        // A species without a case still gets a dot, so its icon is not an empty disc.
        default: p.Disc(0.5f, 0.5f, 0.12f); break;
    }
}

// Works like SpeciesEmblem, with the badge colour in the part of the body colour: bands, slits and
// the flame's core are drawn last, in badge.
void ClassPictogram(const Pen& p, ClassHero c, Color badge) {
    switch (c) {
        case ClassHero::Guardian:  // shield with a band
            p.Poly({{0.28f, 0.24f}, {0.5f, 0.18f}, {0.72f, 0.24f}, {0.72f, 0.48f}, {0.64f, 0.66f}, {0.5f, 0.8f}, {0.36f, 0.66f},
                    {0.28f, 0.48f}});
            p.Line(0.5f, 0.28f, 0.5f, 0.7f, 0.06f, badge);
            break;
        case ClassHero::Hunter:  // bow and arrow
            // The arc bulges to the left and ends at x 0.62 - 0.3 * 0.5 = 0.47, y 0.5 ± 0.26. The
            // string below joins exactly these two ends, so a change to the arc has to move it as
            // well.
            p.Arc(0.62f, 0.5f, 0.3f, 120.f, 240.f, 0.06f);
            p.Line(0.47f, 0.24f, 0.47f, 0.76f, 0.02f);
            p.Line(0.22f, 0.5f, 0.72f, 0.5f, 0.04f);
            p.Poly({{0.8f, 0.5f}, {0.68f, 0.42f}, {0.68f, 0.58f}});
            p.Line(0.2f, 0.44f, 0.28f, 0.5f, 0.03f);
            p.Line(0.2f, 0.56f, 0.28f, 0.5f, 0.03f);
            break;
        case ClassHero::Warrior:  // upright sword
            p.Poly({{0.5f, 0.14f}, {0.56f, 0.24f}, {0.56f, 0.6f}, {0.44f, 0.6f}, {0.44f, 0.24f}});
            p.Box(0.32f, 0.6f, 0.36f, 0.06f, 0.03f);
            p.Box(0.465f, 0.66f, 0.07f, 0.14f, 0.02f);
            p.Disc(0.5f, 0.83f, 0.045f);
            break;
        case ClassHero::Assassin:  // crossed daggers
            p.Line(0.26f, 0.26f, 0.66f, 0.66f, 0.07f);
            p.Line(0.74f, 0.26f, 0.34f, 0.66f, 0.07f);
            p.Line(0.58f, 0.72f, 0.72f, 0.58f, 0.05f);
            p.Line(0.42f, 0.72f, 0.28f, 0.58f, 0.05f);
            p.Disc(0.77f, 0.77f, 0.05f);
            p.Disc(0.23f, 0.77f, 0.05f);
            break;
        case ClassHero::Mage: {  // a bright star and two sparks
            // Pen has no helper for stars or rings, so these calls go to the image directly and
            // each length must pass through L; a bare 0.27 would be less than a pixel.
            p.img.FillStar(p.L(0.46f), p.L(0.52f), p.L(0.27f), p.L(0.11f), 4, p.ink);
            p.img.FillStar(p.L(0.74f), p.L(0.26f), p.L(0.1f), p.L(0.04f), 4, p.ink);
            p.Disc(0.74f, 0.72f, 0.04f);
            break;
        }
        case ClassHero::Priest:  // cross in a halo
            p.img.StrokeCircle(p.L(0.5f), p.L(0.5f), p.L(0.3f), p.L(0.04f), p.ink);
            p.Box(0.44f, 0.2f, 0.12f, 0.6f, 0.03f);
            p.Box(0.28f, 0.38f, 0.44f, 0.12f, 0.03f);
            break;
        case ClassHero::Knight:  // helm with a visor slit
            // A corner radius of 0.2 on a width of 0.44 rounds the ends almost into half circles,
            // which gives the helm its dome.
            p.Box(0.28f, 0.22f, 0.44f, 0.56f, 0.2f);
            p.Box(0.34f, 0.42f, 0.32f, 0.07f, 0.03f, badge);
            p.Line(0.5f, 0.52f, 0.5f, 0.72f, 0.04f, badge);
            p.Poly({{0.46f, 0.22f}, {0.5f, 0.1f}, {0.54f, 0.22f}});
            break;
        case ClassHero::Warlock:  // a flame
            p.Disc(0.5f, 0.62f, 0.19f);
            p.Poly({{0.5f, 0.14f}, {0.68f, 0.56f}, {0.32f, 0.56f}});
            p.Poly({{0.36f, 0.3f}, {0.44f, 0.5f}, {0.32f, 0.56f}});
            p.Disc(0.5f, 0.68f, 0.08f, badge);
            p.Poly({{0.5f, 0.46f}, {0.575f, 0.66f}, {0.425f, 0.66f}}, badge);
            break;
        case ClassHero::King:  // crown
            p.Poly({{0.24f, 0.66f}, {0.24f, 0.34f}, {0.37f, 0.5f}, {0.5f, 0.28f}, {0.63f, 0.5f}, {0.76f, 0.34f}, {0.76f, 0.66f}});
            p.Box(0.24f, 0.68f, 0.52f, 0.08f, 0.02f);
            p.Disc(0.24f, 0.32f, 0.045f);
            p.Disc(0.5f, 0.26f, 0.045f);
            p.Disc(0.76f, 0.32f, 0.045f);
            break;
        default: p.Disc(0.5f, 0.5f, 0.1f); break;
    }
}

// The suffix keeps the two sizes apart by name: kind "class", name "Mage" and mini give
// "icon/class/Mage.mini".
std::string SpriteName(const char* kind, std::string_view name, bool mini) {
    return std::string("icon/") + kind + "/" + std::string(name) + (mini ? ".mini" : "");
}

// Icons draw at their pixel size in the interface; as world sprites a mini icon is a quarter unit.
float Ppu(bool mini) { return mini ? 192.f : 100.f; }

}  // namespace

// Icons are painted when first drawn: a headless run shows none of them.
engine::SpritePtr IconPainter::Species(SpeciesHero s, bool mini, bool colorBlind) {
    // The same n sizes the buffer and is declared to the engine below, so the two can't drift
    // apart.
    const int n = mini ? kMini : kLarge;
    auto paint = [s, n, colorBlind] {
        const float f = static_cast<float>(n);
        Color body = HeroPalette::Species(s, colorBlind);
        ImageBuffer img(n, n);
        // The darker disc shows as a rim 0.05 wide around the body, 4.8 pixels on a large icon and
        // 2.4 on a mini one.
        img.FillCircle(f * 0.5f, f * 0.5f, f * 0.48f, Darker(body, 0.55f));
        img.FillCircle(f * 0.5f, f * 0.5f, f * 0.43f, body);
        Pen pen{img, f, HeroPalette::Ink()};
        SpeciesEmblem(pen, s, body);
        return img;
    };
    // The palette is part of the name, after the size: a mini icon in the safe palette ends in
    // ".mini.safe". Without it both palettes would claim one name for different pixels.
    return engine::MakeDeferredSprite(SpriteName("species", ToString(s), mini) + (colorBlind ? ".safe" : ""), n, n, paint, engine::Vector4(0.f),
                                      Ppu(mini));
}

// There is no colour-blind variant, because the badge has the same colours for every class and the
// shape alone tells them apart.
engine::SpritePtr IconPainter::Class(ClassHero c, bool mini) {
    const int n = mini ? kMini : kLarge;
    auto paint = [c, n] {
        const float f = static_cast<float>(n);
        Color badge = HeroPalette::Slate();
        ImageBuffer img(n, n);
        // The lighter square, inset by 0.03, is left visible as a border by the badge inset by
        // 0.08.
        img.FillRoundedRect(f * 0.03f, f * 0.03f, f * 0.94f, f * 0.94f, f * 0.22f, HeroPalette::SlateLight());
        img.FillRoundedRect(f * 0.08f, f * 0.08f, f * 0.84f, f * 0.84f, f * 0.18f, badge);
        Pen pen{img, f, HeroPalette::Ink()};
        ClassPictogram(pen, c, badge);
        return img;
    };
    return engine::MakeDeferredSprite(SpriteName("class", ToString(c), mini), n, n, paint, engine::Vector4(0.f), Ppu(mini));
}

engine::SpritePtr IconPainter::HpFrame(EntityType side) {
    const int w = 128, h = 20;
    // Painted when a bar is first drawn, like the icons: start-up only needs its size.
    auto paint = [side, w, h] {
        ImageBuffer img(w, h);
        // The inner box is inset by 2 and its radius is 6 - 2 = 4, so the rim keeps its thickness
        // around the corners. The 6 returns in the Vector4 below and should change with it.
        img.FillRoundedRect(0, 0, w, h, 6, Darker(HeroPalette::Side(side), 0.8f));
        img.FillRoundedRect(2, 2, w - 4, h - 4, 4, Color(0.08f, 0.09f, 0.11f, 0.92f));
        return img;
    };
    // Any side other than Enemy takes the player's name.
    const char* name = side == EntityType::Enemy ? "bar/hp.enemy" : "bar/hp.player";
    // The bar grows from its left end, so the pivot sits there: the right extent is its length.
    return engine::MakeDeferredSprite(name, w, h, paint, engine::Vector4(6.f, 0.f, 6.f, 0.f), 100.f, {0.f, 0.5f});
}

engine::SpritePtr IconPainter::Star() {
    ImageBuffer img(64, 64);
    // Largest star first: the gold one covers its middle and leaves the dark outline, and the
    // small pale one adds a highlight up and to the left.
    img.FillStar(32, 34, 31, 14, 5, Color(0.25f, 0.17f, 0.05f, 1.f));
    img.FillStar(32, 34, 26, 11, 5, HeroPalette::Gold());
    img.FillStar(29, 30, 10, 4, 5, Color(1.f, 0.95f, 0.7f, 0.9f));
    // At 200 pixels per unit the 64 pixel star is 0.32 units wide. The buffer is moved, so it
    // can't be drawn on afterwards.
    return engine::MakeSprite("icon/star", std::move(img), engine::Vector4(0.f), 200.f);
}

engine::SpritePtr IconPainter::HpLine() {
    // 16 pixels is the height inside the bar frame, 20 less a rim of 2 above and below, at the
    // same 100 pixels per unit.
    ImageBuffer img(3, 16, Color(0.05f, 0.06f, 0.08f, 0.9f));
    return engine::MakeSprite("bar/hp.line", std::move(img), engine::Vector4(0.f), 100.f);
}

engine::SpritePtr IconPainter::Bullet() {
    ImageBuffer img(32, 32);
    // A faint halo first, then the solid core, then a white spot off centre that makes it look
    // round.
    img.FillCircle(16, 16, 15, Color(1.f, 0.9f, 0.55f, 0.25f));
    img.FillCircle(16, 16, 9, Color(1.f, 0.93f, 0.65f, 1.f));
    img.FillCircle(14, 14, 4, Color(1.f, 1.f, 1.f, 1.f));
    return engine::MakeSprite("fx/bullet", std::move(img), engine::Vector4(0.f), 100.f);
}

engine::SpritePtr IconPainter::Pixel() {
    return engine::MakeSprite("pixel.1", ImageBuffer(1, 1, Color::White()), engine::Vector4(0.f), 100.f);
}
