/*
 * Compares a saved screenshot with the interface that is live now. The constructor converts the
 * picture to one fixed pixel layout, At reads single points from it, and ShowsButton looks up the
 * button and lets ShowsFace compare one spot of its face. The interface must therefore still stand
 * as it did when the picture was taken.
 */
#include "support/ScreenshotPixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <algorithm>
#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace ct::test {

namespace {
// Anti-aliasing, rounding and the backdrop showing through a translucent face.
constexpr float kTolerance = 0.12f;

std::string Hex(const engine::Color& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255.f)), static_cast<int>(std::lround(c.g * 255.f)),
                  static_cast<int>(std::lround(c.b * 255.f)));
    return buf;
}

std::string ShowsFace(const ScreenshotPixels& shot, engine::Button* b) {
    engine::Graphic* face = b->targetGraphic();
    if (!face) return "it has no face";
    // The spot lies 4 percent in from the left but at least 3 pixels: 8 for a face 200 wide, 3 for
    // one 50 wide.
    const engine::Rect r = face->ScreenRect();
    // Just inside the left edge, halfway up: the face's own colour, clear of the caption and of
    // the rounded corners.
    const engine::Vector2 spot(r.x + std::max(3.f, r.width * 0.04f), r.y + r.height * 0.5f);
    const engine::Color want = face->color(), got = shot.At(spot);
    // The channel that is furthest off decides; the tolerance of 0.12 is about 30 steps of 255.
    const float off = std::max({std::fabs(want.r - got.r), std::fabs(want.g - got.g), std::fabs(want.b - got.b)});
    if (off <= kTolerance) return "";
    return "its face " + Hex(want) + " is not drawn at (" + std::to_string(static_cast<int>(spot.x)) + ", " +
           std::to_string(static_cast<int>(spot.y)) + "): " + Hex(got) + " there";
}
}  // namespace

ScreenshotPixels::ScreenshotPixels(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    // The surface stays null, so the size reads as 0 and At returns transparent black.
    if (!loaded) return;
    _rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(loaded);
}

ScreenshotPixels::~ScreenshotPixels() {
    if (_rgba) SDL_FreeSurface(_rgba);
}

int ScreenshotPixels::width() const { return _rgba ? _rgba->w : 0; }
int ScreenshotPixels::height() const { return _rgba ? _rgba->h : 0; }

engine::Color ScreenshotPixels::At(engine::Vector2 screen) const {
    // Image rows run from the top while screen points count from the bottom: in a picture 600
    // high, y 0 is row 599.
    int x = static_cast<int>(screen.x), y = height() - 1 - static_cast<int>(screen.y);
    if (!_rgba || x < 0 || y < 0 || x >= width() || y >= height()) return engine::Color(0.f, 0.f, 0.f, 0.f);
    // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
    const auto* p = static_cast<const uint8_t*>(_rgba->pixels) + y * _rgba->pitch + x * 4;
    return engine::Color::FromBytes(p[0], p[1], p[2]);
}


std::string ScreenshotPixels::ShowsButton(const std::string& consoleName) const {
    if (!loaded()) return "the screenshot could not be read";
    engine::Button* b = engine::EventSystem::FindButton(consoleName);
    if (!b) return "no button '" + consoleName + "' is shown";
    std::string why = ShowsFace(*this, b);
    return why.empty() ? why : consoleName + ": " + why;
}

}  // namespace ct::test
