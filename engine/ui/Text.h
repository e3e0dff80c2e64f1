#pragma once
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A label in its rectangle. fontSize is in canvas units (it scales with the canvas); with
/// richText, colour tags are honoured (see RichText). Lines wrap at spaces to the rectangle's
/// width unless wrapping is off; a text that shrinks to fit is drawn smaller where it would
/// overrun the rectangle (its width without wrapping, its height with). Texts do not catch the pointer
/// unless raycastTarget is set, so a label never steals a press from its button.
class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return _text; }
    void SetText(const std::string& t) { _text = t; }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int s) { _fontSize = s > 0 ? s : 1; }
    bool bold() const { return _bold; }
    void SetBold(bool b) { _bold = b; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    bool wrap() const { return _wrap; }
    void SetWrap(bool w) { _wrap = w; }
    bool shrinkToFit() const { return _shrinkToFit; }
    void SetShrinkToFit(bool s) { _shrinkToFit = s; }
    bool richText() const { return _rich; }
    void SetRichText(bool r) { _rich = r; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { _lineSpacing = s; }

    /// The block a backend draws (runs parsed, sizes in screen pixels).
    TextBlock Block(float groupAlpha) const;
    TextBlock Block(float groupAlpha, const Placement& at) const;
    void Populate(DrawList& list, float groupAlpha, const Placement& at) override;

private:
    std::string _text;
    int _fontSize = 24;
    bool _bold = false;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wrap = true;
    bool _shrinkToFit = false;
    bool _rich = true;
    float _lineSpacing = 1.f;
};

}  // namespace engine
