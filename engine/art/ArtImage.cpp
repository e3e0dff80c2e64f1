/*
 * Turns a picture file into a sprite on first use: load, recolour the team pixels, cut off the
 * empty border, then build the sprite. Get is const but fills mutable members without a lock, so
 * one thread at a time may call it.
 */
#include "engine/art/ArtImage.h"

#include <algorithm>
#include <cstring>

#include "engine/art/ImageFile.h"
#include "engine/art/TeamColor.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The smallest box holding every visible pixel (the whole image when none is).
ImageBuffer Trimmed(ImageBuffer image, Vector4& box) {
    const int w = image.width(), h = image.height();
    const std::vector<uint8_t>& px = image.pixels();
    // The box starts inside out, so the first visible pixel sets all four edges. x1 and y1 lie one
    // past the last pixel: visible columns 3 to 7 give x0 = 3, x1 = 8 and a width of 5.
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] != 0) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
    // Returns without touching box, which must therefore already hold the whole canvas.
    if (x0 >= x1 || (x0 == 0 && y0 == 0 && x1 == w && y1 == h)) return image;
    ImageBuffer out(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        std::memcpy(out.pixels().data() + static_cast<size_t>(y - y0) * static_cast<size_t>(x1 - x0) * 4,
                    px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x0)) * 4, static_cast<size_t>(x1 - x0) * 4);
    box = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1)};
    return out;
}
}  // namespace

const SpritePtr& ArtImage::Get() const {
    if (_tried) return _sprite;
    // Set before loading, so an unreadable file is tried and logged once and later calls return
    // the null sprite.
    _tried = true;
    std::string error;
    ImageBuffer image = ImageFile::Load(_file, error);
    if (image.width() == 0) {
        Log::Warn("art: {}", error);
        return _sprite;
    }
    if (_look.team.a > 0.f) TeamColor::Apply(image, _look.team);
    _canvas = {static_cast<float>(image.width()), static_cast<float>(image.height())};
    _trim = {0.f, 0.f, _canvas.x, _canvas.y};
    if (_look.trim) image = Trimmed(std::move(image), _trim);
    _sprite = MakeSprite(_file.filename().string(), std::move(image), Vector4(0.f), _look.pixelsPerUnit, _look.pivot);
    return _sprite;
}

}  // namespace engine
