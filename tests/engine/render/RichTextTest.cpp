/*
 * Follows colour-tagged text from markup to placed lines: parsing into runs of one colour,
 * stripping tags, wrapping, shrinking to fit a box and placing lines by anchor. Font metrics with
 * simple rules replace a real font, so every expected width can be worked out by hand. The layout
 * tests fill a TextBlock, build a TextLayout from it with those metrics, and compare the resulting
 * lines, pieces, sizes or origins.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using namespace engine;

namespace {

const Color kBase = Color::White();
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kGreen = Color::FromBytes(0, 255, 0);

struct ParseCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

TEST(RichTextTest, ParsesColourTagsAndShowsBadOnesAsText) {
    // A tag counts only with six or eight hex digits, in either case, and a closing tag of its
    // own; otherwise it stays as text. A close pairs with the nearest open tag, so in "one closed
    // of two" the outer tag is left as text and joins the "a" after it. An empty tagged part gives
    // no run, and the base-coloured text on both sides merges into "ab".
    const ParseCase cases[] = {
        {"plain", "Round 3", {{"Round 3", kBase}}},
        {"one tag", "a <color=#ff0000ff>b</color> c", {{"a ", kBase}, {"b", kRed}, {" c", kBase}}},
        {"six digits", "<color=#00FF00>ok</color>", {{"ok", kGreen}}},
        {"nested", "<color=#ff0000>r<color=#00ff00>g</color>r</color>", {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        {"named colour is not understood", "<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
        {"unclosed", "<color=#ff0000>x", {{"<color=#ff0000>x", kBase}}},
        {"stray close", "x</color>y", {{"x</color>y", kBase}}},
        {"one closed of two", "<color=#ff0000>a<color=#00ff00>b</color>",
         {{"<color=#ff0000>a", kBase}, {"b", kGreen}}},
        {"bad hex digit", "<color=#ff00zz>x</color>", {{"<color=#ff00zz>x</color>", kBase}}},
        {"other tags stay text", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
        {"lone angle bracket", "3 < 4 > 2", {{"3 < 4 > 2", kBase}}},
        {"empty tagged part", "a<color=#ff0000></color>b", {{"ab", kBase}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichText::Parse(c.text, kBase), c.runs);
    }
}

TEST(RichTextTest, TagAlphaMultipliesTheTextsFade) {
    // Hex 80 is 128, so the alpha comes to 0.5 * 128 / 255, about 0.251. The fade touches alpha
    // alone, and red stays at 1.
    auto runs = RichText::Parse("<color=#ff000080>x</color>", Color(1, 1, 1, 0.5f));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128.f / 255.f, 1e-4f);
    EXPECT_EQ(runs[0].color.r, 1.f);
    EXPECT_EQ(RichText::Strip("Armor 5<color=#008000ff> +2</color>"), "Armor 5 +2");
}

// Every character is 10 px wide, lines 20 px tall.
class FixedMetrics : public FontMetrics {
public:
    float TextWidth(const std::string& s, float, bool) override { return 10.f * static_cast<float>(s.size()); }
    float LineHeight(float, bool) override { return 20.f; }
};

// Joins each line's pieces, so comparisons see the text of a line and not how colours split it.
std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    for (auto& line : l.lines) {
        std::string s;
        for (auto& p : line.pieces) s += p.text;
        out.push_back(s);
    }
    return out;
}

TEST(RichTextTest, LayoutWrapsAtSpacesAndBreaksAtNewlines) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // At 10 px a character "aaa bbb" is 70 wide and fits in 75, but with " ccc" it would be 110,
    // so the line breaks and the space there is dropped. The ten-letter word is 100 wide in a box
    // of 50: it overflows in one piece and is not split.
    const Case cases[] = {
        {"fits", "aaa bbb", 100, true, {"aaa bbb"}},
        {"wraps", "aaa bbb ccc", 75, true, {"aaa bbb", "ccc"}},
        {"long word gets its own line", "a bbbbbbbbbb c", 50, true, {"a", "bbbbbbbbbb", "c"}},
        {"newline", "top\nbottom", 500, true, {"top", "bottom"}},
        {"no wrap", "aaa bbb ccc", 30, false, {"aaa bbb ccc"}},
    };
    FixedMetrics m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBlock b;
        b.runs = {{c.text, kBase}};
        b.box = Rect(0, 0, c.width, 100);
        b.wrap = c.wrap;
        EXPECT_EQ(Lines(TextLayout::Build(b, m)), c.lines);
    }
}

// Glyphs half as wide as the size: widths scale with it, as a real font's do.
class ScaledMetrics : public FontMetrics {
public:
    float TextWidth(const std::string& s, float px, bool) override { return 0.5f * px * static_cast<float>(s.size()); }
    float LineHeight(float px, bool) override { return px; }
};

TEST(RichTextTest, ShrinkingToFitScalesTheWidestLineOrTheWrappedLinesIntoTheBox) {
    struct Case {
        const char* name;
        const char* text;
        bool shrink, wrap;
        float width, height;
        bool smaller;  // drawn below its size of 20
        size_t lines;  // as drawn (0: not checked)
    };
    // The 20 characters of "too wide" measure 200 at size 20, so a box of 100 needs about half the
    // size. Five lines take 100 px, yet the case with blank ends fits a height of 40 because only
    // its first two lines count. The wrapped case leaves its line count open, since that depends
    // on the size chosen.
    const Case cases[] = {
        {"fits as it is", "abcd", true, false, 100, 100, false, 1},
        {"too wide: smaller, on one line", "abcdefghij klmnopqrs", true, false, 100, 100, true, 1},
        {"the widest of its own lines", "ab\nabcdefghij", true, false, 50, 100, true, 2},
        {"no box width: as it is", "abcdefghij", true, false, 0, 100, false, 1},
        {"wrapping, too tall: smaller until its lines fit", "abcd efgh ijkl mnop qrst", true, true, 50, 50, true, 0},
        {"blank lines at the end take no room", "ab\nab\n\n \n", true, true, 100, 40, false, 5},
        {"not asked: wraps as before", "abcdefghij klmnopqrs", false, true, 100, 20, false, 2},
    };
    ScaledMetrics m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBlock b;
        b.runs = {{c.text, kBase}};
        b.box = Rect(0, 0, c.width, c.height);
        b.pixelSize = 20;
        b.wrap = c.wrap;
        b.shrinkToFit = c.shrink;
        // Fit only settles the size and Build does the wrapping, so Fit is also run on the block
        // that did not ask to shrink and must leave its size alone.
        const TextBlock drawn = TextLayout::Fit(b, m);
        const TextLayout layout = TextLayout::Build(drawn, m);
        if (c.lines > 0) {
            EXPECT_EQ(layout.lines.size(), c.lines);
        }
        if (c.smaller) EXPECT_LT(drawn.pixelSize, 20.f);
        else EXPECT_FLOAT_EQ(drawn.pixelSize, 20.f);
        // The bounds below hold only for a block that asked to shrink and has a width: the last
        // case runs to 40 px in a box of 20, and a width of 0 sets no limit.
        if (!c.shrink || c.width <= 0) continue;
        // Blank lines at the end are taken off before the height is checked, as fitting does not
        // count them.
        std::vector<std::string> shown = Lines(layout);
        while (!shown.empty() && shown.back().find_first_not_of(' ') == std::string::npos) shown.pop_back();
        for (const auto& line : layout.lines) EXPECT_LE(line.width, c.width + 1e-3f);
        EXPECT_LE(layout.lineHeight * static_cast<float>(shown.size()), c.height + 1e-3f);
    }
}

TEST(RichTextTest, LayoutKeepsColoursAndPlacesLinesByAnchor) {
    FixedMetrics m;
    TextBlock b;
    b.runs = RichText::Parse("ab<color=#ff0000>cd</color>", kBase);
    b.box = Rect(100, 100, 200, 100);
    b.anchor = TextAnchor::MiddleCenter;
    TextLayout l = TextLayout::Build(b, m);
    ASSERT_EQ(l.lines.size(), 1u);
    ASSERT_EQ(l.lines[0].pieces.size(), 2u);
    EXPECT_EQ(l.lines[0].pieces[1].text, "cd");
    EXPECT_EQ(l.lines[0].pieces[1].color, kRed);
    // Measured from the start of the line, not of the box: "ab" takes up the first 20 px.
    EXPECT_EQ(l.lines[0].pieces[1].x, 20.f);

    struct Case {
        TextAnchor anchor;
        Vector2 origin;  // top-left of the one 40 x 20 line
    };
    // Here y grows upwards, so the box spans 100 to 200 and an upper line has its top at 200, a
    // lower one at 100 + 20. Centred, the 40 px line starts at 100 + (200 - 40) / 2 = 180 with its
    // top at 160.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {100, 200}},    {TextAnchor::MiddleCenter, {180, 160}},
        {TextAnchor::LowerRight, {260, 120}},   {TextAnchor::UpperRight, {260, 200}},
    };
    for (const Case& c : cases) {
        // The anchor is read from the block when the origin is asked for, so one layout serves all
        // the cases without a rebuild.
        b.anchor = c.anchor;
        EXPECT_EQ(l.LineOrigin(b, 0), c.origin);
    }
}

}  // namespace
