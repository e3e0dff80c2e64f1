#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Colour markup in texts: <color=#rrggbb>…</color> and <color=#rrggbbaa>…</color>, nestable.
/// A tag that is malformed, or has no partner, is shown as plain text, so a typo stays
/// visible instead of swallowing the text. A tag's alpha multiplies the text's own alpha (fades
/// still reach tagged parts); its red, green and blue replace the text's.
class RichText {
public:
    static std::vector<TextRun> Parse(const std::string& text, const Color& base);
    /// The text as it shows, without the tags that Parse understands.
    static std::string Strip(const std::string& text);
    /// "#rrggbb" or "#rrggbbaa" (either case) to a colour; false when malformed.
    static bool ParseHexColor(const std::string& hex, Color& out);
};

/// Measures text for layout; backends implement it with their fonts.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float TextWidth(const std::string& utf8, float pixelSize, bool bold) = 0;
    virtual float LineHeight(float pixelSize, bool bold) = 0;
};

/// A text block broken into lines of coloured pieces, each piece placed from the line's start.
struct TextLayout {
    struct Piece {
        std::string text;
        Color color;
        float x = 0.f;
        float width = 0.f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.f;
    };
    std::vector<Line> lines;
    float lineHeight = 0.f;

    /// Lines break at '\n' and, with wrap and a box width, at spaces to fit the width (a word
    /// longer than the width gets a line of its own).
    static TextLayout Build(const TextBlock& block, FontMetrics& metrics);
    /// The block as drawn: one that shrinks to fit gets a smaller pixel size where it would
    /// overrun its box: without wrap, the size at which its widest line fits the width; with
    /// wrap, one at which its wrapped lines fit the height.
    static TextBlock Fit(const TextBlock& block, FontMetrics& metrics);
    /// The top-left corner of line i in screen pixels (lower-left origin, so y is its top edge).
    Vector2 LineOrigin(const TextBlock& block, size_t line) const;
};

}  // namespace engine
