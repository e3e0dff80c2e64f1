/*
 * Turns a label's settings into a TextBlock for the draw list, with the graphic's final colour as
 * the base of its runs; an empty text adds nothing.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/RichText.h"

namespace engine {

TextBlock Text::Block(float groupAlpha) const { return Block(groupAlpha, OwnPlacement()); }

TextBlock Text::Block(float groupAlpha, const Placement& at) const {
    TextBlock b;
    Color c = FinalColor(groupAlpha);
    if (_rich) b.runs = RichText::Parse(_text, c);
    else b.runs = {{_text, c}};
    // The absolute value keeps the size positive under a mirrored scale: font size 24 at scale.y
    // -1.5 gives 36 pixels.
    b.pixelSize = static_cast<float>(_fontSize) * std::fabs(at.scale.y);
    b.bold = _bold;
    b.box = at.screen;
    b.anchor = _alignment;
    b.wrap = _wrap;
    b.shrinkToFit = _shrinkToFit;
    b.lineSpacing = _lineSpacing;
    return b;
}

void Text::Populate(DrawList& list, float groupAlpha, const Placement& at) {
    if (_text.empty()) return;
    TextBlock b = Block(groupAlpha, at);
    if (b.runs.empty()) return;
    list.AddText(std::move(b));
}

}  // namespace engine
