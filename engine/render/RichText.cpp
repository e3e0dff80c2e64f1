/*
 * Turns marked-up text into coloured runs, and blocks of runs into positioned lines. Parse works
 * in three steps: Tokenise splits the string, MatchTags pairs the tags, and a colour stack then
 * gives each stretch of text its colour. For drawing, Fit comes first, Build lays out the block it
 * returned, and LineOrigin needs that same block, since its line height and widths depend on the
 * pixel size. All measuring goes through FontMetrics, so line breaks follow the caller's fonts.
 */
#include "engine/render/RichText.h"

#include <algorithm>

#include <cctype>

namespace engine {

namespace {

struct Token {
    enum class Kind { Text, Open, Close } kind = Kind::Text;
    std::string text;  // the literal (for tags: their source, shown if unmatched)
    Color color;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::vector<Token> Tokenise(const std::string& s) {
    std::vector<Token> out;
    // Joins neighbouring text into one token, so a stray '<' does not split the words around it.
    auto literal = [&](const std::string& t) {
        if (!out.empty() && out.back().kind == Token::Kind::Text) out.back().text += t;
        else out.push_back({Token::Kind::Text, t, {}});
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                std::string tag = s.substr(i, close - i + 1);
                if (tag == "</color>") {
                    out.push_back({Token::Kind::Close, tag, {}});
                    i = close + 1;
                    continue;
                }
                Color c;
                // The prefix test and the closing '>' guarantee at least 8 characters, so the
                // subtraction cannot wrap. "<color=#ff0000>" has 15, which leaves the 7 of
                // "#ff0000".
                if (tag.rfind("<color=", 0) == 0 && RichText::ParseHexColor(tag.substr(7, tag.size() - 8), c)) {
                    out.push_back({Token::Kind::Open, tag, c});
                    i = close + 1;
                    continue;
                }
            }
            // Only the '<' becomes text and scanning resumes right after it, so in
            // "<b<color=#ff0000>" the real tag is still found.
            literal("<");
            ++i;
            continue;
        }
        size_t next = s.find('<', i);
        if (next == std::string::npos) next = s.size();
        literal(s.substr(i, next - i));
        i = next;
    }
    return out;
}

// Marks which tags have a partner; the others turn back into text.
std::vector<bool> MatchTags(const std::vector<Token>& toks) {
    std::vector<bool> matched(toks.size(), false);
    std::vector<size_t> open;
    for (size_t i = 0; i < toks.size(); ++i) {
        // Each closing tag takes the nearest open one still waiting. With two opens and one close,
        // the inner pair matches and the outer open stays text.
        if (toks[i].kind == Token::Kind::Open) open.push_back(i);
        else if (toks[i].kind == Token::Kind::Close && !open.empty()) {
            matched[open.back()] = matched[i] = true;
            open.pop_back();
        }
    }
    return matched;
}

}  // namespace

bool RichText::ParseHexColor(const std::string& hex, Color& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    // Alpha starts at 255, so the short form is opaque.
    int v[4] = {0, 0, 0, 255};
    // Runs three times for 7 characters and four times for 9; "#ff8000" gives 255, 128, 0. A bad
    // digit returns before out is written.
    for (size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        int hi = HexDigit(hex[1 + k * 2]), lo = HexDigit(hex[2 + k * 2]);
        if (hi < 0 || lo < 0) return false;
        v[k] = hi * 16 + lo;
    }
    out = Color::FromBytes(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                           static_cast<uint8_t>(v[3]));
    return true;
}

std::vector<TextRun> RichText::Parse(const std::string& text, const Color& base) {
    std::vector<Token> toks = Tokenise(text);
    std::vector<bool> matched = MatchTags(toks);
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    auto append = [&](const std::string& t) {
        if (t.empty()) return;
        Color c = base;
        // Only the innermost tag counts: its alpha is multiplied by the base alpha, not by that of
        // the tags around it. A tag at 0.5 in a text at 0.5 shows at 0.25.
        if (!stack.empty()) c = Color(stack.back().r, stack.back().g, stack.back().b, stack.back().a * base.a);
        if (!runs.empty() && runs.back().color == c) runs.back().text += t;
        else runs.push_back({t, c});
    };
    for (size_t i = 0; i < toks.size(); ++i) {
        const Token& t = toks[i];
        // Matched tags nest properly, so the pop below finds its own colour on the stack.
        if (t.kind == Token::Kind::Text || !matched[i]) append(t.text);
        else if (t.kind == Token::Kind::Open) stack.push_back(t.color);
        else stack.pop_back();
    }
    return runs;
}

std::string RichText::Strip(const std::string& text) {
    std::string out;
    for (auto& r : Parse(text, Color::White())) out += r.text;
    return out;
}

TextLayout TextLayout::Build(const TextBlock& block, FontMetrics& m) {
    TextLayout layout;
    layout.lineHeight = m.LineHeight(block.pixelSize, block.bold) * block.lineSpacing;
    layout.lines.emplace_back();
    const bool wrap = block.wrap && block.box.width > 0.f;
    // Adds one word or one space to the last line, first starting a new line if a word would
    // overrun the box. The half pixel absorbs rounding in the measured widths, and a word too long
    // for the box stays on a line that is still empty.
    auto place = [&](const std::string& atom, const Color& c) {
        Line& line = layout.lines.back();
        float w = m.TextWidth(atom, block.pixelSize, block.bold);
        bool space = atom == " ";
        if (wrap && !space && line.width + w > block.box.width + 0.5f && !line.pieces.empty()) {
            // Trailing spaces do not count against the width of the line they end.
            while (!line.pieces.empty() && line.pieces.back().text == " ") {
                line.width -= line.pieces.back().width;
                line.pieces.pop_back();
            }
            layout.lines.emplace_back();
        }
        // Adding a line may move the vector's storage, so the reference is taken again here.
        Line& cur = layout.lines.back();
        // Spaces at the start of the first line are kept; when wrapping, those after a '\n' are
        // dropped too.
        if (space && wrap && cur.pieces.empty() && layout.lines.size() > 1) return;  // no leading space after a wrap
        cur.pieces.push_back({atom, c, cur.width, w});
        cur.width += w;
    };
    for (const TextRun& run : block.runs) {
        size_t i = 0;
        const std::string& s = run.text;
        while (i < s.size()) {
            if (s[i] == '\n') {
                // Takes effect even at the end of the text, which then has an empty last line that
                // counts towards its height.
                layout.lines.emplace_back();
                ++i;
            } else if (s[i] == ' ') {
                place(" ", run.color);
                ++i;
            } else {
                size_t j = s.find_first_of(" \n", i);
                if (j == std::string::npos) j = s.size();
                place(s.substr(i, j - i), run.color);
                i = j;
            }
        }
    }
    // Merge neighbouring pieces of one colour so backends draw fewer, longer strings.
    for (Line& line : layout.lines) {
        std::vector<Piece> merged;
        for (Piece& p : line.pieces) {
            // The merged piece keeps the first one's x; the pieces touch, so adding widths is
            // enough.
            if (!merged.empty() && merged.back().color == p.color) {
                merged.back().text += p.text;
                merged.back().width += p.width;
            } else {
                merged.push_back(p);
            }
        }
        line.pieces = std::move(merged);
    }
    return layout;
}

TextBlock TextLayout::Fit(const TextBlock& block, FontMetrics& m) {
    TextBlock fitted = block;
    // Written as a negation so that a NaN width also leaves the block unchanged.
    if (!block.shrinkToFit || !(block.box.width > 0.f)) return fitted;
    if (block.wrap) {
        // Wrapped lines move as the size changes, so a wrapping text steps down a little at a
        // time until its lines stand within the box's height.
        if (!(block.box.height > 0.f)) return fitted;
        // Blank lines at the end take no room that shows.
        auto blank = [](const Line& line) {
            return std::all_of(line.pieces.begin(), line.pieces.end(), [](const Piece& p) { return p.text.find_first_not_of(' ') == std::string::npos; });
        };
        // Twelve steps of 0.94 bottom out at about 48% of the original size, so a very long text
        // may still overrun.
        for (int step = 0; step < 12; ++step) {
            const TextLayout layout = Build(fitted, m);
            size_t shown = layout.lines.size();
            while (shown > 0 && blank(layout.lines[shown - 1])) --shown;
            if (layout.lineHeight * static_cast<float>(shown) <= block.box.height) break;
            fitted.pixelSize *= 0.94f;
        }
        return fitted;
    }
    // Glyph widths grow about as the size does, so each step scales the widest line to the box; a
    // font drawn from a few fixed sizes may still come out a little wide, and a step or two more
    // take that back.
    for (int step = 0; step < 4; ++step) {
        float widest = 0.f;
        for (const Line& line : Build(fitted, m).lines) widest = std::max(widest, line.width);
        if (!(widest > block.box.width)) break;
        // A widest line of 125 in a box of 100 scales the size by 0.8, so 20 pixels become 16.
        fitted.pixelSize *= block.box.width / widest;
    }
    return fitted;
}

Vector2 TextLayout::LineOrigin(const TextBlock& b, size_t i) const {
    // Anchors count row by row, three to a row: value 5 gives column 2 and row 1, the middle
    // right.
    int col = static_cast<int>(b.anchor) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(b.anchor) / 3;  // 0 upper, 1 middle, 2 lower
    float total = lineHeight * static_cast<float>(lines.size());
    float top;
    if (row == 0) top = b.box.yMax();
    else if (row == 1) top = b.box.center().y + total * 0.5f;
    else top = b.box.yMin() + total;
    float w = i < lines.size() ? lines[i].width : 0.f;
    float x;
    if (col == 0) x = b.box.xMin();
    else if (col == 1) x = b.box.center().x - w * 0.5f;
    else x = b.box.xMax() - w;
    // With y growing upwards, later lines sit lower. Three lines of 20 centred on y = 100 have
    // their tops at 130, 110 and 90.
    return {x, top - lineHeight * static_cast<float>(i)};
}

}  // namespace engine
