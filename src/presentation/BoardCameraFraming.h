#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "presentation/OnScreenResize.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// Keeps the match camera framing the board, the bench row and the crystal in the part of the
/// screen that the interface leaves free, and again whenever the window changes shape: the
/// framing depends on the screen's aspect and on how large the interface is drawn on it.
class BoardCameraFraming : public OnScreenResize {
public:
    /// Interface margins kept clear of the board, in canvas units of the 1280 x 720 reference.
    struct Insets {
        float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    };

    engine::Ref<engine::Camera> _camera;
    /// The canvas whose scale turns the insets into pixels (none: one unit a pixel).
    engine::Ref<engine::Canvas> m_canvas;
    int m_cells = 8;
    float m_edge = 1.f;
    float m_benchZ = -5.f;
    engine::Vector3 m_crystal{0.f};
    float m_pitch = 52.f;
    Insets m_insets;

    /// The part of the screen the board is framed in (0..1, lower-left origin).
    engine::Rect FreeArea() const;
    /// Frames the view for the current screen.
    void Frame();
    /// Stores the size and frames the view for it.
    void OnResize() override;
    /// Also frames again when the player changes the interface scale.
    void CheckResize() override;

protected:
    // Every pass: where the camera stands decides what a touch lands on.
    void Update() override { CheckResize(); }
    void LateUpdate() override { CheckResize(); }

private:
    float _lastScale = -1.f;
};
