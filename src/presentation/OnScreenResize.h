#pragma once
#include "engine/core/Behaviour.h"

/// Calls OnResize whenever the screen size differs from the one it last stored; the kinds say
/// when they check (every frame, or only for a picture).
class OnScreenResize : public engine::Behaviour {
public:
    int m_nLastScreenWith = -1;
    int m_nLastScreenHeight = -1;

    /// Forgets the stored size, so the next pass resizes.
    void Reset();
    /// Stores the current screen size.
    virtual void OnResize();
    /// One pass of the check.
    virtual void CheckResize();
};
