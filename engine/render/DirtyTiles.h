#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/SoftwareRaster.h"

namespace engine {

/// Which parts of a screen a frame drew on, in tiles of kTileW x kTileH pixels: the software
/// renderer puts back only those parts of its kept ground layer instead of the whole screen.
class DirtyTiles {
public:
    static constexpr int kTileW = 32, kTileH = 16;

    /// A screen of width x height pixels, nothing marked.
    void Reset(int width, int height);
    void Clear();
    /// Marks the tiles the box touches (clamped to the screen).
    void Mark(const PixelBox& box);
    /// Calls `fn` with each horizontal run of marked tiles, as a pixel box inside the screen.
    void ForEachRun(const std::function<void(const PixelBox&)>& fn) const;
    bool any() const { return _any; }

private:
    int _width = 0, _height = 0, _cols = 0, _rows = 0;
    std::vector<uint8_t> _marked;
    bool _any = false;
};

}  // namespace engine
