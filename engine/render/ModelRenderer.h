#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RendererComponent.h"

namespace engine {

/// A hero's token on the board, drawn from shapes: a flat disc or a short column standing on the
/// object's position, in the body colour, with a rim in the rank colour, a glyph on top and a
/// pointer showing where the object faces (its forward on the ground). Radius follows the
/// object's x scale, height its y scale, so scale tweens grow and shrink the token.
class ModelRenderer : public RendererComponent {
public:
    enum class Shape { Disc, Column };

    Shape shape() const { return _shape; }
    void SetShape(Shape s) { _shape = s; }
    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }
    /// Height of the body at scale 1; a disc is drawn at a fifth of it.
    float height() const { return _height; }
    void SetHeight(float h) { _height = h; }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    /// Rim colour; alpha 0 draws no rim.
    const Color& borderColor() const { return _border; }
    void SetBorderColor(const Color& c) { _border = c; }
    /// Rim width as a share of the radius.
    float borderWidth() const { return _borderWidth; }
    void SetBorderWidth(float w) { _borderWidth = w; }
    const std::string& glyph() const { return _glyph; }
    void SetGlyph(const std::string& utf8) { _glyph = utf8; }
    const Color& glyphColor() const { return _glyphColor; }
    void SetGlyphColor(const Color& c) { _glyphColor = c; }
    bool showPointer() const { return _pointer; }
    void SetShowPointer(bool p) { _pointer = p; }
    const Color& pointerColor() const { return _pointerColor; }
    void SetPointerColor(const Color& c) { _pointerColor = c; }
    /// Multiplies every part's alpha (fading a token in or out).
    float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }

    void Render(RenderContext& ctx) override;

private:
    Shape _shape = Shape::Column;
    float _radius = 0.36f;
    float _height = 0.45f;
    Color _color = Color::FromBytes(120, 160, 220);
    Color _border = Color::Clear();
    float _borderWidth = 0.16f;
    std::string _glyph;
    Color _glyphColor = Color::White();
    bool _pointer = true;
    Color _pointerColor = Color(0.96f, 0.96f, 0.96f, 1.f);
    float _alpha = 1.f;
};

}  // namespace engine
