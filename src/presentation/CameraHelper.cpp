/*
 * Chooses the field of view once, at start: a 4:3 screen (1.33) is widened, 16:9 (1.78) is not.
 */
#include "presentation/CameraHelper.h"

#include "engine/core/GameObject.h"
#include "heroes/Configs.h"

void CameraHelper::Start() {
    engine::Camera* cam = _camera.Get();
    if (!cam) cam = GetComponent<engine::Camera>();
    if (cam && cam->aspect() < kTabletAspect) cam->SetFieldOfView(Configs::ViewCameraTablet);
}
