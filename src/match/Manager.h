#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

class HeroFactory;
class PrefabsFactory;
class SpritesFactory;
class EffectsFactory;

/// Registers the globally reached configuration assets when the scene starts up. It is never an
/// instance itself and does not outlive its scene.
class Manager : public engine::Behaviour {
public:
    void SetHeroFactory(std::shared_ptr<HeroFactory> factory) { _heroFactory = std::move(factory); }
    void SetPrefabsFactory(std::shared_ptr<PrefabsFactory> factory) { _prefabsFactory = std::move(factory); }
    void SetSpriteFactory(std::shared_ptr<SpritesFactory> factory) { _spriteFactory = std::move(factory); }
    void SetEffectFactory(std::shared_ptr<EffectsFactory> factory) { _effectFactory = std::move(factory); }
    void Init();

    static constexpr int kTweenCapacity = 500;
    static constexpr int kSequenceCapacity = 500;

protected:
    void Awake() override { Init(); }

private:
    std::shared_ptr<PrefabsFactory> _prefabsFactory;
    std::shared_ptr<HeroFactory> _heroFactory;
    std::shared_ptr<SpritesFactory> _spriteFactory;
    std::shared_ptr<EffectsFactory> _effectFactory;
};
