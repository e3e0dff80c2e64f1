/*
 * Hands out shared picture handles from a map keyed by relative path and look, adding an undecoded
 * one on a miss; handles already given out outlive a clearing of the map.
 */
#include "engine/art/ArtLibrary.h"

namespace engine {

void ArtLibrary::SetRoot(std::filesystem::path root) {
    // Keys hold no root, so old entries would answer for the new folder with the old one's files.
    if (root != _root) _images.clear();
    _root = std::move(root);
}

ArtImagePtr ArtLibrary::Image(const std::string& relativePath, const ArtImage::Look& look) {
    if (_root.empty() || relativePath.empty()) return nullptr;
    // A Look field left out here would make differing looks share one picture.
    Key key{relativePath, look.pixelsPerUnit, look.pivot.x, look.pivot.y, look.team.r, look.team.g, look.team.b, look.team.a, look.trim, look.focus.x,
            look.focus.y};
    auto it = _images.find(key);
    if (it != _images.end()) return it->second;
    auto image = std::make_shared<const ArtImage>(_root / relativePath, look);
    _images.emplace(std::move(key), image);
    return image;
}

size_t ArtLibrary::DecodedCount() {
    size_t n = 0;
    for (const auto& [key, image] : _images) n += image->decoded() ? 1 : 0;
    return n;
}

void ArtLibrary::Reset() {
    _root.clear();
    _images.clear();
}

}  // namespace engine
