#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

/// A highlight that sweeps across its element again and again while the component is enabled
/// (on real time). The band is an image that crosses its own parent, which should clip it
/// (RectMask2D); it shows only while the component is enabled.
class UIShiny : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_band;
    float m_sweepDuration = 1.2f;
    float m_pause = 0.9f;

    /// Where the band is in its cycle, 0..1 of the sweep (tests).
    float Phase() const { return _elapsed / m_sweepDuration; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Place();
    float _elapsed = 0.f;
};
