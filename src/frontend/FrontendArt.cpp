/*
 * Draws placeholder landscapes, icons, medals and a backdrop in code and registers them in the
 * sprite atlas by name. The Ensure methods choose names and sizes and hand a painter to
 * AddIfMissing, which skips names the atlas already has. The painters run later than the call that
 * registers them, so they capture what they need by value. The variant number alone sets the
 * differences between pictures of one map, so the same inputs give the same picture.
 */
#include "frontend/FrontendArt.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "frontend/MapSelectionConfig.h"
#include "heroes/HeroFactory.h"

using engine::Color;
using engine::ImageBuffer;
using engine::Vector2;

namespace {

/// A ridge of peaks across the picture, from `base` (share of the height from the top).
void Ridge(ImageBuffer& img, float base, float height, int peaks, float phase, const Color& c) {
    const float w = static_cast<float>(img.width());
    const float h = static_cast<float>(img.height());
    // The outline starts at the bottom left corner and ends at the bottom right, so the polygon
    // fills everything below the ridge.
    std::vector<Vector2> pts{{0.f, h}};
    const int steps = peaks * 2;
    for (int i = 0; i <= steps; ++i) {
        float x = w * static_cast<float>(i) / static_cast<float>(steps);
        // Odd points are peaks of 0.4 to 1.0 times `height`, varied by the sine; even points are
        // valleys at 0.15 of it. Three peaks give 6 steps and 7 points, with peaks at 1, 3 and 5,
        // so both picture edges are valleys.
        float up = (i % 2 == 1) ? height * (0.7f + 0.3f * std::sin(phase + static_cast<float>(i))) : height * 0.15f;
        // y grows downward, so height is subtracted: with base 0.78 and height 0.42 a valley lies
        // at 0.78 - 0.063 = 0.717 of the picture's height.
        pts.push_back({x, h * base - h * up});
    }
    pts.push_back({w, h});
    img.FillPolygon(pts, c);
}

/// The match backgrounds' layout: the light stands to the upper right, clear of the title and the board's middle.
constexpr int kBackgroundVariant = 9;

// Only the size is known up front: the pixels are painted when something first draws the
// picture, so a run that never shows it (headless, or the art set's picture in its place) never pays.
void AddIfMissing(const std::string& name, int width, int height, std::function<ImageBuffer()> paint) {
    // The first picture under a name wins. This keeps art loaded earlier and makes repeated Ensure
    // calls cheap.
    if (engine::SpriteAtlas::Has(name)) return;
    engine::SpriteAtlas::Add(engine::MakeDeferredSprite(name, width, height, std::move(paint)));
}

}  // namespace

FrontendArt::Palette FrontendArt::PaletteOf(IdMapSelection map) {
    switch (map) {
        case IdMapSelection::Zelphy:
            return {Color::FromBytes(120, 200, 235), Color::FromBytes(220, 240, 200), Color::FromBytes(70, 140, 90),
                    Color::FromBytes(40, 100, 55), Color::FromBytes(250, 230, 120)};
        case IdMapSelection::Crystal:
            return {Color::FromBytes(40, 30, 80), Color::FromBytes(110, 80, 170), Color::FromBytes(70, 150, 200),
                    Color::FromBytes(40, 70, 130), Color::FromBytes(150, 250, 255)};
        case IdMapSelection::RangeOfFire:
            return {Color::FromBytes(80, 20, 20), Color::FromBytes(240, 120, 50), Color::FromBytes(120, 40, 30),
                    Color::FromBytes(60, 20, 20), Color::FromBytes(255, 200, 60)};
    }
    // Reached only by a value outside the three maps. The switch has no default, so a compiler can
    // warn when a new map lacks its case.
    return {Color::Gray(), Color::White(), Color::Gray(), Color::Black(), Color::White()};
}

void FrontendArt::PaintMap(const std::string& name, IdMapSelection map, int width, int height, int variant) {
    // Data may leave a picture unnamed; there is then no atlas entry to make.
    if (name.empty()) return;
    AddIfMissing(name, width, height, [map, width, height, variant] {
        const Palette p = PaletteOf(map);
        ImageBuffer img(width, height, p.skyTop);
        img.VerticalShade(p.skyTop, p.skyBottom);
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // The light's place across the picture repeats every five variants: variant 9 puts it at
        // 0.2 + 0.12 * 4 = 0.68 of the width.
        const float v = static_cast<float>(variant);
        // The light of the map: a sun, a crystal glow or an ember moon.
        img.FillCircle(w * (0.2f + 0.12f * std::fmod(v, 5.f)), h * 0.25f, h * 0.12f, p.accent.WithAlpha(0.85f));
        // Drawing order is depth: the far ridge goes over the light, and the lower near ridge over
        // the far one. Variant 9 gives 3 far peaks and 6 near ones.
        Ridge(img, 0.78f, 0.42f, 3 + variant % 3, v * 1.3f, p.far);
        Ridge(img, 0.95f, 0.25f, 5 + variant % 2, v * 2.1f + 0.7f, p.near);
        // Crystal and RangeOfFire get an extra accent on top of the ridges; Zelphy's picture is
        // complete without one.
        if (map == IdMapSelection::Crystal) {
            for (int i = 0; i < 4; ++i) {
                // Four crystals stand at 0.15, 0.38, 0.61 and 0.84 of the width. Their heights
                // cycle through 0.22, 0.27 and 0.32 of the picture, shifted by the variant.
                float cx = w * (0.15f + 0.23f * static_cast<float>(i)), base = h * 0.92f;
                img.FillPolygon({{cx - w * 0.03f, base}, {cx, base - h * (0.22f + 0.05f * static_cast<float>((i + variant) % 3))},
                                 {cx + w * 0.03f, base}},
                                p.accent.WithAlpha(0.8f));
            }
        } else if (map == IdMapSelection::RangeOfFire) {
            img.Line({w * 0.55f, h * 0.45f}, {w * 0.62f, h * 0.98f}, h * 0.025f, p.accent.WithAlpha(0.9f));
        }
        return img;
    });
}

void FrontendArt::EnsureIcons() {
    AddIfMissing(kIconCompleted, 64, 64, [] {
        ImageBuffer img(64, 64);
        img.FillCircle(32, 32, 30, Color::White());
        img.Line({17, 33}, {28, 44}, 7, Color::FromBytes(30, 120, 60));
        img.Line({28, 44}, {48, 21}, 7, Color::FromBytes(30, 120, 60));
        return img;
    });
    AddIfMissing(kIconLocked, 64, 64, [] {
        ImageBuffer img(64, 64);
        img.StrokeRoundedRect(19, 6, 26, 34, 13, 6, Color::White());
        img.FillRoundedRect(12, 28, 40, 32, 6, Color::White());
        img.FillCircle(32, 42, 5, Color::FromBytes(40, 40, 50));
        img.FillRect(30, 44, 4, 9, Color::FromBytes(40, 40, 50));
        return img;
    });
    AddIfMissing(kIconCoin, 48, 48, [] {
        ImageBuffer img(48, 48);
        img.FillCircle(24, 24, 22, Color::FromBytes(240, 190, 40));
        img.StrokeCircle(24, 24, 16, 3, Color::FromBytes(200, 140, 20));
        return img;
    });
    AddIfMissing(kIconCash, 48, 48, [] {
        ImageBuffer img(48, 48);
        img.FillPolygon({{24, 2}, {44, 20}, {24, 46}, {4, 20}}, Color::FromBytes(90, 220, 140));
        img.FillPolygon({{24, 8}, {36, 20}, {24, 20}}, Color::FromBytes(200, 255, 220));
        return img;
    });
    // A soft vertical band the level cells sweep across their picture.
    AddIfMissing(kShine, 32, 8, [] {
        ImageBuffer img(32, 8);
        for (int x = 0; x < 32; ++x) {
            // 15.5 is the centre between pixels 15 and 16, so the band is symmetric. The alpha
            // falls from about 0.55 there to about 0.03 at columns 0 and 31.
            float d = std::abs(static_cast<float>(x) - 15.5f) / 16.f;
            for (int y = 0; y < 8; ++y) img.SetPixel(x, y, Color::White().WithAlpha(0.55f * (1.f - d * d)));
        }
        return img;
    });
}

void FrontendArt::Ensure(const MapSelectionConfig& maps) {
    EnsureIcons();
    for (const MapDataSelection& map : maps.Data()) {
        PaintMap(map.Icon(), map.Id(), 320, 200, 0);
        EnsureBackground(map);
        // A map without levels still has its carousel picture and background by now.
        if (!map.LevelConfig()) continue;
        const auto& levels = map.LevelConfig()->Data();
        // Level variants start at 1 because the carousel picture uses 0, so a map's first level
        // does not repeat it.
        for (size_t i = 0; i < levels.size(); ++i) PaintMap(levels[i].Background(), map.Id(), 240, 140, static_cast<int>(i) + 1);
    }
}

void FrontendArt::EnsureBackground(const MapDataSelection& map) { PaintMap(map.BackgroundIngame(), map.Id(), 512, 288, kBackgroundVariant); }

void FrontendArt::EnsureMatchBackdrop() {
    // Small on purpose: a soft vertical shade survives any stretch.
    AddIfMissing(kMatchBackdrop, 64, 36, [] {
        ImageBuffer img(64, 36, Color::White());
        img.VerticalShade(Color::FromBytes(46, 54, 70), Color::FromBytes(24, 28, 38));
        return img;
    });
}

void FrontendArt::EnsureHeroIcons(const HeroFactory& heroes) {
    // Rank colours from common to rare, as the shop shows them.
    static const Color kRank[] = {Color::FromBytes(170, 170, 180), Color::FromBytes(200, 200, 200), Color::FromBytes(80, 200, 90),
                                  Color::FromBytes(70, 130, 240), Color::FromBytes(240, 190, 40)};
    for (int i = 0; i < heroes.Count(); ++i) {
        const HeroConfig* c = heroes.GetDataByIndex(i);
        // Without a config or an icon name there is nothing to register a portrait under.
        if (!c || c->Icon().empty()) continue;
        // A rank outside 0 to 4 takes the colour of rank 0, which keeps the index inside the
        // table.
        const Color rim = kRank[c->Rank() >= 0 && c->Rank() <= 4 ? c->Rank() : 0];
        // One to four points on the medal: the hero's rank at a glance.
        const int points = c->Rank() < 1 ? 1 : (c->Rank() > 4 ? 4 : c->Rank());
        // The star is drawn with 4 + points, so ranks 0 and 1 both get 5 and rank 4 gets 8; only
        // the rim colour tells ranks 0 and 1 apart.
        AddIfMissing(c->Icon(), 72, 72, [rim, points] {
            ImageBuffer img(72, 72);
            img.FillCircle(36, 36, 34, rim);
            img.FillCircle(36, 36, 27, Color::FromBytes(30, 34, 48));
            img.FillStar(36, 38, 20, 9, 4 + points, rim);
            return img;
        });
    }
}
