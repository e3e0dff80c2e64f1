#include "engine/art/ArtImage.h"

#include "engine/art/ImageFile.h"
#include "engine/art/TeamColor.h"
#include "engine/core/Log.h"

namespace engine {

const SpritePtr& ArtImage::Get() const {
    if (_tried) return _sprite;
    _tried = true;
    std::string error;
    ImageBuffer image = ImageFile::Load(_file, error);
    if (image.width() == 0) {
        Log::Warn("art: {}", error);
        return _sprite;
    }
    if (_look.team.a > 0.f) TeamColor::Apply(image, _look.team);
    _sprite = MakeSprite(_file.filename().string(), std::move(image), Vector4(0.f), _look.pixelsPerUnit, _look.pivot);
    return _sprite;
}

}  // namespace engine
