#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

/// Widens the camera on tablet-shaped screens: below aspect 1.5 the field of view becomes
/// ViewCameraTablet (60); otherwise the layout's stays.
class CameraHelper : public engine::Behaviour {
public:
    static constexpr float kTabletAspect = 1.5f;
    engine::Ref<engine::Camera> _camera;

protected:
    void Start() override;
};
