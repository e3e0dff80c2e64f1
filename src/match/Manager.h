#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

class HeroFactory;

/// Registers the globally reached configuration assets when the scene starts up. It is never an
/// instance itself and does not outlive its scene.
class Manager : public engine::Behaviour {
public:
    void SetHeroFactory(std::shared_ptr<HeroFactory> factory) { _heroFactory = std::move(factory); }
    void Init();

    static constexpr int kTweenCapacity = 500;
    static constexpr int kSequenceCapacity = 500;

protected:
    void Awake() override { Init(); }

private:
    std::shared_ptr<HeroFactory> _heroFactory;
};
