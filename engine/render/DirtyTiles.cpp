/*
 * Keeps one byte per screen tile, set by Mark and read back by ForEachRun as boxes of neighbouring
 * marked tiles. Reset must size the grid before marks can register; Clear then empties it for
 * reuse at the same size.
 */
#include "engine/render/DirtyTiles.h"

#include <algorithm>

namespace engine {

void DirtyTiles::Reset(int width, int height) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    // Rounds up so a partial tile covers the remainder: 100 pixels need 4 columns of 32.
    _cols = (_width + kTileW - 1) / kTileW;
    _rows = (_height + kTileH - 1) / kTileH;
    _marked.assign(static_cast<size_t>(_cols) * static_cast<size_t>(_rows), 0);
    _any = false;
}

void DirtyTiles::Clear() {
    if (_any) std::fill(_marked.begin(), _marked.end(), uint8_t{0});
    _any = false;
}

void DirtyTiles::Mark(const PixelBox& box) {
    const PixelBox b = box.Intersect({0, 0, _width, _height});
    if (b.empty()) return;
    // x1 and y1 are exclusive, hence the -1: a box from 0 to 32 touches column 0 only.
    const int c0 = b.x0 / kTileW, c1 = (b.x1 - 1) / kTileW, r0 = b.y0 / kTileH, r1 = (b.y1 - 1) / kTileH;
    for (int r = r0; r <= r1; ++r) {
        uint8_t* row = _marked.data() + static_cast<size_t>(r) * static_cast<size_t>(_cols);
        std::fill(row + c0, row + c1 + 1, uint8_t{1});
    }
    _any = true;
}

void DirtyTiles::ForEachRun(const std::function<void(const PixelBox&)>& fn) const {
    if (!_any) return;
    for (int r = 0; r < _rows; ++r) {
        const uint8_t* row = _marked.data() + static_cast<size_t>(r) * static_cast<size_t>(_cols);
        for (int c = 0; c < _cols;) {
            if (!row[c]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < _cols && row[c]) ++c;
            // The last column or row may overhang the screen, so its box is cut: at width 100,
            // column 3 ends at 100 rather than 128.
            fn(PixelBox{start * kTileW, r * kTileH, std::min(_width, c * kTileW), std::min(_height, (r + 1) * kTileH)});
        }
    }
}

}  // namespace engine
