#pragma once
#include "engine/art/ArtImage.h"
#include "engine/math/Color.h"
#include "engine/render/RendererComponent.h"

namespace engine {

/// Ground painted from a terrain picture of the art set: `tiles` x `tiles` squares of `tileSize`
/// world units on the ground plane around the object's position, each showing the middle square
/// of the picture (the set's tiles are hexagons; their middle is solid). Drawn in the ground
/// pass, under the board's cells.
class TerrainRenderer : public RendererComponent {
public:
    void SetImage(ArtImagePtr image) { _image = std::move(image); }
    void SetTiles(int tiles, float tileSize) { _tiles = tiles; _tileSize = tileSize; }
    void SetColor(const Color& c) { _color = c; }
    bool IsGround() const override { return true; }
    void Render(RenderContext& ctx) override;

private:
    ArtImagePtr _image;
    int _tiles = 10;
    float _tileSize = 1.f;
    Color _color = Color::White();
};

}  // namespace engine
