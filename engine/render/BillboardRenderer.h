#pragma once
#include "engine/art/ArtImage.h"
#include "engine/math/Color.h"
#include "engine/render/RendererComponent.h"

namespace engine {

/// A picture of the art set standing in the world and facing the camera (units, projectiles,
/// halos). The picture is decoded the first time it is drawn. Its height in world units is
/// `height` (0: the picture's own, pixels over its pixels per unit) times the object's scale; `anchor` is the point of the picture (0..1 from its
/// bottom) that sits on the object's position. Drawing never changes anything but itself.
class BillboardRenderer : public RendererComponent {
public:
    const ArtImagePtr& image() const { return _image; }
    void SetImage(ArtImagePtr image) { _image = std::move(image); }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float height() const { return _height; }
    void SetHeight(float h) { _height = h; }
    /// The tallest it may stand before its object's scale (0: no limit), so an outsized picture
    /// (a dragon's frame is nearly three times a soldier's) keeps to the room a unit has.
    float maxHeight() const { return _maxHeight; }
    void SetMaxHeight(float h) { _maxHeight = h; }
    /// The height it is drawn at before its object's scale: `height`, or the picture's own, within
    /// `maxHeight`; 0 while the picture is not decoded.
    float DrawnHeight() const;
    float anchor() const { return _anchor; }
    void SetAnchor(float a) { _anchor = a; }
    /// Mirror the picture when the object's forward points to the camera's left (the art faces right).
    void SetFaceForward(bool f) { _faceForward = f; }
    bool flipped() const { return _flipped; }
    /// Turns the picture along its motion on screen; `artDegrees` is where the picture points.
    void SetAlignToMotion(bool align, float artDegrees = 45.f) { _align = align; _artDegrees = artDegrees; }
    /// Share of the picture's width drawn (0..1], about its centre: a flat card seen turning.
    float widthScale() const { return _widthScale; }
    void SetWidthScale(float s) { _widthScale = s; }
    /// A soft round shadow of this radius (world units, before scale) on the ground; 0 for none.
    void SetShadow(float radius) { _shadow = radius; }

    void Render(RenderContext& ctx) override;

private:
    ArtImagePtr _image;
    Color _color = Color::White();
    float _height = 0.f;
    float _maxHeight = 0.f;
    float _anchor = 0.5f;
    bool _faceForward = false;
    bool _flipped = false;
    bool _align = false;
    float _artDegrees = 45.f;
    float _shadow = 0.f;
    float _widthScale = 1.f;
    bool _hasLast = false;
    Vector2 _lastScreen{0.f};
    float _angle = 0.f;
};

}  // namespace engine
