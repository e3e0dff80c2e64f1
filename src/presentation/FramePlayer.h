#pragma once
#include <vector>

#include "engine/art/ArtImage.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "presentation/ArtAnimation.h"

namespace engine {
class BillboardRenderer;
}

/// Plays a frame list on the billboard of its object: looping (projectiles, auras) or once,
/// then fading out over `fade` seconds and holding there. Removing a one-shot (halos, a fallen
/// unit's death) is an AutoDestroyAnimation's job, which reads Length().
class FramePlayer : public engine::Behaviour {
public:
    void Play(const ArtAnimation& animation, std::vector<engine::ArtImagePtr> frames, bool loop, float fade = 0.f);
    /// Seconds from Play to the end of the fade; negative while it loops (it never ends).
    float Length() const;

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::BillboardRenderer> _billboard;
    ArtAnimation _animation;
    std::vector<engine::ArtImagePtr> _frames;
    bool _loop = true;
    float _fade = 0.f;
    float _time = 0.f;
};
