/*
 * Checks that pixels on a magenta ramp are recoloured to a team colour while others stay
 * untouched. Row builds a one-row image from byte triples, TeamColor::Apply changes it in place,
 * and At reads the raw bytes back, so results can be compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/art/TeamColor.h"

using engine::Color;
using engine::ImageBuffer;
using engine::TeamColor;

namespace {
struct Px {
    uint8_t r, g, b;
};
// Pixels take four bytes each and only row 0 is read, so pixel 1 starts at byte 4; the fourth byte
// is ignored.
Px At(const ImageBuffer& img, int x) {
    const auto& p = img.pixels();
    return {p[static_cast<size_t>(x) * 4], p[static_cast<size_t>(x) * 4 + 1], p[static_cast<size_t>(x) * 4 + 2]};
}
ImageBuffer Row(std::initializer_list<Px> px) {
    ImageBuffer img(static_cast<int>(px.size()), 1);
    int x = 0;
    for (const Px& p : px) img.SetPixel(x++, 0, Color::FromBytes(p.r, p.g, p.b));
    return img;
}
}  // namespace

TEST(TeamColor, TheRampsMidToneBecomesExactlyTheTeamColour) {
    ImageBuffer img = Row({{TeamColor::kMidR, TeamColor::kMidG, TeamColor::kMidB}});
    TeamColor::Apply(img, Color::FromBytes(36, 92, 230));
    Px p = At(img, 0);
    EXPECT_EQ(p.r, 36);
    EXPECT_EQ(p.g, 92);
    EXPECT_EQ(p.b, 230);
}

TEST(TeamColor, DarkShadesAndPaleTintsKeepTheirPlaceOnTheRamp) {
    // A dark shade stays dark, a pale tint stays pale and turns toward the team's hue.
    ImageBuffer img = Row({{63, 0, 22}, {244, 154, 193}});
    TeamColor::Apply(img, Color::FromBytes(214, 36, 36));
    Px dark = At(img, 0), pale = At(img, 1);
    EXPECT_LT(dark.r, 80);
    EXPECT_GT(dark.r, dark.b);
    EXPECT_GT(pale.r, 200);
    EXPECT_GT(pale.g, 100);
    EXPECT_LT(pale.b, 193);  // no longer pink: red, paled
}

TEST(TeamColor, EverythingOutsideTheMagentaRampIsLeftAlone) {
    // Purple and a very pale pink lie near the ramp yet must survive byte for byte, just like
    // black and white.
    const Px kept[] = {{255, 0, 0}, {128, 0, 128}, {230, 190, 170}, {20, 200, 60}, {253, 233, 241}, {0, 0, 0}, {255, 255, 255}};
    for (const Px& k : kept) {
        ImageBuffer img = Row({k});
        TeamColor::Apply(img, Color::FromBytes(36, 92, 230));
        Px p = At(img, 0);
        EXPECT_TRUE(p.r == k.r && p.g == k.g && p.b == k.b) << int(k.r) << "," << int(k.g) << "," << int(k.b);
    }
}
