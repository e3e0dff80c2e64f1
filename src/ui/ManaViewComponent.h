#pragma once
#include "engine/core/Behaviour.h"

/// A unit's mana bar: the first child is the fill, scaled horizontally.
class ManaViewComponent : public engine::Behaviour {
public:
    static constexpr float ScaleMax = 1.f;
    void OnManaChanged(int mana);
    float FillScale() const;

protected:
    void Start() override;
};
