/*
 * Packs a label's settings into a TextBlock, with its colour and screen size resolved, and queues
 * it on the draw list.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/RichText.h"

namespace engine {

TextBlock Text::Block(float groupAlpha) const {
    TextBlock b;
    Color c = FinalColor(groupAlpha);
    if (_rich) b.runs = RichText::Parse(_text, c);
    else b.runs = {{_text, c}};
    RectTransform* rt = rectTransform();
    // The absolute value keeps the size positive under a mirrored scale: font size 24 at scale
    // -1.5 gives 36 pixels.
    float scale = rt ? std::fabs(rt->WorldScale().y) : 1.f;
    b.pixelSize = static_cast<float>(_fontSize) * scale;
    b.bold = _bold;
    b.box = ScreenRect();
    b.anchor = _alignment;
    b.wrap = _wrap;
    b.lineSpacing = _lineSpacing;
    return b;
}

void Text::Populate(DrawList& list, float groupAlpha) {
    if (_text.empty()) return;
    TextBlock b = Block(groupAlpha);
    if (b.runs.empty()) return;
    list.AddText(std::move(b));
}

}  // namespace engine
