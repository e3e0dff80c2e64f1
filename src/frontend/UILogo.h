#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

/// A logo screen: fills its bar over 3 s, fades to black over 0.3 s, then loads the main menu
/// with the plain asynchronous load (no loading screen).
class UILogo : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_progress;
    engine::Ref<engine::Image> m_blackFade;

    static constexpr float kFillDuration = 3.f;
    static constexpr float kFadeDuration = 0.3f;

protected:
    void Start() override;
    void OnDestroy() override;
};
