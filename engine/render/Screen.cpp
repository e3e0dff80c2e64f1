/*
 * Maps points between surface pixels and the reference frame, each axis by its own factor: on a
 * 1920 x 1080 surface, reference (640, 360) becomes (960, 540).
 */
#include "engine/render/Screen.h"

namespace engine {

void Screen::SetResolution(int width, int height) {
    _width = width < 1 ? 1 : width;
    _height = height < 1 ? 1 : height;
}

Vector2 Screen::FromReference(const Vector2& p) {
    return {p.x * static_cast<float>(_width) / kReferenceWidth, p.y * static_cast<float>(_height) / kReferenceHeight};
}

Vector2 Screen::ToReference(const Vector2& p) {
    return {p.x * kReferenceWidth / static_cast<float>(_width), p.y * kReferenceHeight / static_cast<float>(_height)};
}

}  // namespace engine
