#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

struct SDL_Surface;

namespace ct::test {

/// A saved screenshot read back, to look at the pixels where the interface says an element is.
class ScreenshotPixels {
public:
    explicit ScreenshotPixels(const std::string& png);
    ~ScreenshotPixels();
    ScreenshotPixels(const ScreenshotPixels&) = delete;
    ScreenshotPixels& operator=(const ScreenshotPixels&) = delete;

    bool loaded() const { return _rgba != nullptr; }
    int width() const;
    int height() const;
    /// The pixel at an engine screen point (lower-left origin), alpha ignored.
    engine::Color At(engine::Vector2 screen) const;
    /// "" when the button named consoleName shows its own face colour at a spot of its face
    /// clear of its caption; else what was found there instead.
    std::string ShowsButton(const std::string& consoleName) const;

private:
    SDL_Surface* _rgba = nullptr;
};

}  // namespace ct::test
