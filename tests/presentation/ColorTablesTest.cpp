/*
 * Pins the exact colours the presentation code hands out: hex texts and tags, named and basic
 * colours, and colours by rank. For traits, a hero count passes through steps that depend on the
 * class or species: white below the first step, yellow from there, fuchsia from the top one. The
 * active checks must agree with the colour, being true from yellow upwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "presentation/MyColor.h"
#include "presentation/RankColorConfig.h"
#include "presentation/TextColorHelper.h"

namespace {

TEST(TextColorHelperTest, HexTableHoldsTheTwentyTwoColourTexts) {
    // The order matters as much as the texts. Entries 0 and 4 are the same, as are 6 and 11, so a
    // text does not lead back to a single index.
    const char* expected[] = {"#00ffffff", "#000000ff", "#0000ffff", "#a52a2aff", "#00ffffff", "#0000a0ff",
                              "#ff00ffff", "#008000ff", "#808080ff", "#add8e6ff", "#00ff00ff", "#ff00ffff",
                              "#800000ff", "#000080ff", "#808000ff", "#ffa500ff", "#800080ff", "#ff0000ff",
                              "#c0c0c0ff", "#008080ff", "#ffffffff", "#ffff00ff"};
    const auto& table = TextColorHelper::HexColor();
    // Ends the test on a wrong size, which keeps expected[i] below within its array.
    ASSERT_EQ(table.size(), 22u);
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i], expected[i]) << "index " << i;
}

TEST(TextColorHelperTest, ToColorWrapsTheTextInATag) {
    EXPECT_EQ(TextColorHelper::ToColor("5", ColorType::yellow), "<color=#ffff00ff>5</color>");
    // An empty text still gets its tag.
    EXPECT_EQ(TextColorHelper::ToColor("", ColorType::green), "<color=#008000ff></color>");
    // A value outside the table must not read past it.
    EXPECT_EQ(TextColorHelper::ToColor("x", static_cast<ColorType>(22)), "x");
    // Together with 22, the first value past the end, this covers both sides of the table; the
    // text comes back without a tag.
    EXPECT_EQ(TextColorHelper::ToColor("x", static_cast<ColorType>(-1)), "x");
}

const std::string kWhite = "#ffffffff", kYellow = "#ffff00ff", kFuchsia = "#ff00ffff";

// The "n" inside the tag is the text the tests below pass in.
std::string Tag(const std::string& hex) { return "<color=" + hex + ">n</color>"; }

struct ClassCase {
    ClassHero type;
    int count;
    // Refers to one of the constants above, so the rows do not copy strings.
    const std::string& colour;
    bool active;
};

TEST(TextColorHelperTest, ClassColoursFollowTheirThresholds) {
    // Rows sit on both sides of a step to catch a count that is off by one. Warrior is white at 2,
    // yellow at 3 and 4 and fuchsia at 5, while Guardian is already yellow at 2.
    const ClassCase cases[] = {
        {ClassHero::Warrior, 2, kWhite, false},  {ClassHero::Warrior, 3, kYellow, true},
        {ClassHero::Warrior, 4, kYellow, true},  {ClassHero::Warrior, 5, kFuchsia, true},
        {ClassHero::Priest, 2, kWhite, false},   {ClassHero::Warlock, 5, kFuchsia, true},
        {ClassHero::Guardian, 1, kWhite, false}, {ClassHero::Guardian, 2, kYellow, true},
        {ClassHero::Knight, 3, kYellow, true},   {ClassHero::King, 4, kFuchsia, true},
        {ClassHero::None, 2, kYellow, true},     {ClassHero::Mage, 0, kWhite, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.type)) + " x" + std::to_string(c.count));
        EXPECT_EQ(TextColorHelper::SetColorClass("n", c.count, c.type), Tag(c.colour));
        EXPECT_EQ(TextColorHelper::CheckClassActive(c.count, c.type), c.active);
    }
}

struct SpeciesCase {
    SpeciesHero type;
    int count;
    const std::string& colour;
    bool active;
};

TEST(TextColorHelperTest, SpeciesColoursFollowTheirThresholds) {
    // Darkness has its steps at 3 and 6, so 5 is still yellow; Human reaches yellow at 2 and Demon
    // is fuchsia at 4.
    const SpeciesCase cases[] = {
        {SpeciesHero::Darkness, 2, kWhite, false}, {SpeciesHero::Darkness, 3, kYellow, true},
        {SpeciesHero::Darkness, 5, kYellow, true}, {SpeciesHero::Darkness, 6, kFuchsia, true},
        {SpeciesHero::Human, 1, kWhite, false},    {SpeciesHero::Human, 2, kYellow, true},
        {SpeciesHero::Undead, 3, kYellow, true},   {SpeciesHero::Demon, 4, kFuchsia, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.type)) + " x" + std::to_string(c.count));
        EXPECT_EQ(TextColorHelper::SetColorSpecies("n", c.count, c.type), Tag(c.colour));
        EXPECT_EQ(TextColorHelper::CheckSpecsActive(c.count, c.type), c.active);
    }
}

TEST(TextColorHelperTest, ColourByNumberWithoutATrait) {
    // Without a trait the steps are 2 and 4, and the count of 9 shows that the top colour has no
    // upper end.
    const std::pair<int, const std::string*> cases[] = {{0, &kWhite}, {1, &kWhite}, {2, &kYellow},
                                                         {3, &kYellow}, {4, &kFuchsia}, {9, &kFuchsia}};
    for (auto [count, colour] : cases) EXPECT_EQ(TextColorHelper::ToColorByNumber("n", count), Tag(*colour)) << count;
}

TEST(MyColorTest, NamedColoursAreTheCssOnes) {
    // Compares whole channel values from 0 to 255, the form CSS colours are given in, instead of
    // floats.
    auto bytes = [](const engine::Color& c) { return std::array<int, 4>{c.R8(), c.G8(), c.B8(), c.A8()}; };
    using A = std::array<int, 4>;
    // The parentheses around A{...} are needed: the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(bytes(MyColor::Green), (A{0, 128, 0, 255}));
    EXPECT_EQ(bytes(MyColor::Gray), (A{128, 128, 128, 255}));
    EXPECT_EQ(bytes(MyColor::BurlyWood), (A{222, 184, 135, 255}));
    EXPECT_EQ(bytes(MyColor::DarkOrange), (A{255, 140, 0, 255}));
    EXPECT_EQ(bytes(MyColor::Tomato), (A{255, 99, 71, 255}));
    EXPECT_EQ(bytes(MyColor::RGB(10, 20, 30)), (A{10, 20, 30, 255}));
    EXPECT_EQ(MyColor::Detect, MyColor::Magenta);
    EXPECT_EQ(MyColor::SearchDetect, MyColor::Silver);
    EXPECT_EQ(MyColor::Max, MyColor::Green);
}

TEST(MyColorTest, BasicColoursAreTheEnginesNotTheCssOnes) {
    ASSERT_EQ(MyColor::Colors.size(), 8u);
    EXPECT_EQ(MyColor::Colors[1], engine::Color(0.f, 1.f, 0.f, 1.f));  // CSS green would be 0.5
    // As bytes this is 255, 235, 4: 235 / 255 = 0.92156863 and 4 / 255 = 0.015686275.
    EXPECT_EQ(MyColor::Colors[3], engine::Color(1.f, 0.92156863f, 0.015686275f, 1.f));
    EXPECT_EQ(MyColor::Colors[6], engine::Color(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_EQ(MyColor::Colors[7], engine::Color(0.f, 0.f, 0.f, 1.f));
}

TEST(RankColorConfigTest, RanksOutsideTheTableHaveNoColour) {
    // Ranks count from 1, so rank r reads entry r - 1: with two colours, 1 gives red, 2 gives
    // green, and 0 and 3 give nothing.
    RankColorConfig config({engine::Color::Red(), engine::Color::Green()});
    EXPECT_FALSE(config.GetColor(0));
    EXPECT_FALSE(config.GetColor(-1));
    EXPECT_FALSE(config.GetColor(3));
    // Asserted because the next lines dereference the result.
    ASSERT_TRUE(config.GetColor(1));
    EXPECT_EQ(*config.GetColor(1), engine::Color::Red());
    EXPECT_EQ(*config.GetColor(2), engine::Color::Green());
    // A default config has no entries, so even rank 1 has no colour.
    EXPECT_FALSE(RankColorConfig().GetColor(1));
}

}  // namespace
