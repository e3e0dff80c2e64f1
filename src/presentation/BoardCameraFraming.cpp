/*
 * Turns the interface's margins into a free part of the screen and passes it to the camera with
 * the board's measures. CheckResize frames again when the interface scale changed and otherwise
 * leaves the check to the base class.
 */
#include "presentation/BoardCameraFraming.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

engine::Rect BoardCameraFraming::FreeArea() const {
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    const engine::Canvas* canvas = m_canvas.Get();
    // An inset of 128 units at scale 1.5 is 192 pixels, or 0.1 of a 1920 pixel width.
    const float px = canvas ? canvas->scaleFactor() : 1.f;
    // A screen too small for the interface still keeps a tenth of each axis for the board.
    const float left = std::min(m_insets.left * px / w, 0.45f), right = std::min(m_insets.right * px / w, 0.45f);
    const float bottom = std::min(m_insets.bottom * px / h, 0.45f), top = std::min(m_insets.top * px / h, 0.45f);
    return {left, bottom, 1.f - left - right, 1.f - bottom - top};
}

void BoardCameraFraming::Frame() {
    if (engine::Camera* camera = _camera.Get()) camera->FrameBoard(m_cells, m_edge, m_benchZ, m_crystal, m_pitch, FreeArea());
}

void BoardCameraFraming::OnResize() {
    OnScreenResize::OnResize();
    // Recorded on every resize, so CheckResize does not frame again for the same scale.
    _lastScale = engine::Canvas::InterfaceScale();
    Frame();
}

void BoardCameraFraming::CheckResize() {
    if (engine::Canvas::InterfaceScale() != _lastScale) OnResize();
    else OnScreenResize::CheckResize();
}
