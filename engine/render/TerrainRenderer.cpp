/*
 * Lays a flat square grid of quads, centred on the object, all with the same sprite, colour and
 * texture window. Only the object's position is read, so its rotation and scale have no effect.
 */
#include "engine/render/TerrainRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void TerrainRenderer::Render(RenderContext& ctx) {
    if (!_image || _tiles <= 0) return;
    const Sprite* sprite = _image->Get().get();
    if (!sprite) return;
    const Vector3 centre = transform()->position();
    // Ten tiles of size 1 give 5, so x runs from centre.x - 5 to centre.x + 5.
    const float half = 0.5f * _tileSize * static_cast<float>(_tiles);
    // The middle half of the tile, where a hexagon has no transparent corners.
    const Vector4 uv(0.25f, 0.25f, 0.75f, 0.75f);
    for (int i = 0; i < _tiles; ++i)
        for (int j = 0; j < _tiles; ++j) {
            float x0 = centre.x - half + _tileSize * static_cast<float>(j), z0 = centre.z - half + _tileSize * static_cast<float>(i);
            float x1 = x0 + _tileSize, z1 = z0 + _tileSize;
            Vector3 c[4] = {{x0, centre.y, z0}, {x1, centre.y, z0}, {x1, centre.y, z1}, {x0, centre.y, z1}};
            ctx.Quad(sprite, c, _color, uv);
        }
}

}  // namespace engine
