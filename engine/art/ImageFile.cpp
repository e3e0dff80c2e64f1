/*
 * Image files pass through an SDL surface on the way in and on the way out. Load decodes, converts
 * to RGBA and copies the rows into a tightly packed ImageBuffer; SavePng wraps such a buffer in a
 * surface and encodes it.
 */
#include "engine/art/ImageFile.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

ImageBuffer ImageFile::Load(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = file.string() + ": " + IMG_GetError();
        return {};
    }
    // One known byte order whatever the file held: R, G, B, A in memory.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = file.string() + ": " + SDL_GetError();
        return {};
    }
    ImageBuffer image(rgba->w, rgba->h);
    std::vector<uint8_t>& px = image.pixels();
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Rows are copied one by one because a surface's pitch may exceed width * 4, while the buffer
    // has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(px.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4, src + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

bool ImageFile::SavePng(const ImageBuffer& image, const std::filesystem::path& file) {
    if (image.width() <= 0 || image.height() <= 0) return false;
    // The surface borrows the image's pixels, so freeing it leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels().data()), image.width(), image.height(), 32,
                                                        image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
