#include "presentation/BoardCameraFraming.h"

#include "engine/render/Camera.h"

void BoardCameraFraming::OnResize() {
    OnScreenResize::OnResize();
    if (engine::Camera* camera = _camera.Get()) camera->FrameBoard(m_cells, m_edge, m_benchZ, m_crystal);
}
