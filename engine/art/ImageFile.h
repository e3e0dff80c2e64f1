#pragma once
#include <filesystem>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

/// Reads PNG and JPEG files into RGBA images through SDL_image.
class ImageFile {
public:
    /// The decoded image, or an empty one with the reason in `error`.
    static ImageBuffer Load(const std::filesystem::path& file, std::string& error);
    /// Writes an image as PNG (tools and tests make their fixture art with it).
    static bool SavePng(const ImageBuffer& image, const std::filesystem::path& file);
};

}  // namespace engine
