#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "presentation/OnScreenResize.h"

namespace engine {
class Camera;
}

/// Keeps the match camera framing the board, the bench row and the crystal when the window
/// changes shape: the framing distance depends on the screen's aspect.
class BoardCameraFraming : public OnScreenResize {
public:
    engine::Ref<engine::Camera> _camera;
    int m_cells = 8;
    float m_edge = 1.f;
    float m_benchZ = -5.f;
    engine::Vector3 m_crystal{0.f};

    /// Stores the size and frames the view for it.
    void OnResize() override;
};
