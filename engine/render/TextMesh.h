#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"

namespace engine {

/// Text in the world (floating numbers), always facing the screen. One line is
/// characterSize x fontSize / 10 world units tall, times the object's vertical scale, so
/// scaling the object grows or shrinks the text. Colour tags work as in interface texts.
class TextMesh : public RendererComponent {
public:
    const std::string& text() const { return _text; }
    void SetText(const std::string& t) { _text = t; }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int s) { _fontSize = s > 0 ? s : 1; }
    float characterSize() const { return _characterSize; }
    void SetCharacterSize(float s) { _characterSize = s; }
    TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor a) { _anchor = a; }
    bool bold() const { return _bold; }
    void SetBold(bool b) { _bold = b; }

    void Render(RenderContext& ctx) override;

private:
    std::string _text;
    Color _color = Color::White();
    int _fontSize = 13;
    float _characterSize = 1.f;
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    bool _bold = true;
};

}  // namespace engine
