#pragma once
#include "engine/core/Behaviour.h"

/// Outlines its object's sprite in blue in the debug layer (pixel size x 0.01 around the object).
class DrawSprite : public engine::Behaviour {
protected:
    void Update() override;
};
