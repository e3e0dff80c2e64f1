#include "scenes/HeroTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "heroes/DamageEnemyEffect.h"
#include "heroes/Hero.h"
#include "heroes/HeroAnimator.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroEffector.h"
#include "heroes/MainCrystal.h"
#include "heroes/UnitAnimator.h"
#include "presentation/ExtentionsMethod.h"

namespace {

engine::GameObject* Child(const char* name, engine::GameObject* parent, const engine::Vector3& local) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

/// A marker object; a positive lifetime removes it on its own.
engine::Prefab Marker(const char* name, float lifetime) {
    return engine::Prefab{name, [name, lifetime]() {
                              engine::GameObject* go = engine::GameObject::Create(name);
                              if (lifetime > 0.f) engine::Object::Destroy(go, lifetime);
                              return go;
                          }};
}

}  // namespace

engine::Prefab HeroTemplates::Hero(const HeroConfig* config) {
    std::string name = config ? std::string(ToString(config->HeroID())) : std::string("Hero");
    return engine::Prefab{"Hero_" + name, [config, name]() {
                              engine::GameObject* root = engine::GameObject::Create(name);
                              // The model must stay the first child: the ranged behaviours look for
                              // "BulletPos" under it.
                              engine::GameObject* model = Child("Model", root, engine::Vector3(0.f));
                              auto* animator = model->AddComponent<UnitAnimator>();
                              auto* effector = model->AddComponent<HeroEffector>();
                              auto* heroAnimator = model->AddComponent<HeroAnimator>();
                              heroAnimator->SetAnimator(animator);
                              heroAnimator->SetEffector(effector);
                              if (config && ExtentionsMethod::IsAir(config->HeroID())) {
                                  engine::GameObject* muzzle = Child("BulletPos", model, {0.f, 0.8f, 0.4f});
                                  effector->_posBullet = muzzle->transform();
                                  effector->_posAttack = muzzle->transform();
                              }
                              engine::GameObject* stars = Child("Stars", root, {-0.4f, 2.3f, 0.f});
                              // Star clearing keeps the first child: an empty anchor.
                              Child("StarAnchor", stars, engine::Vector3(0.f));
                              Child("InfoBars", root, {0.f, 2.f, 0.f});
                              auto* hero = root->AddComponent<::Hero>();
                              hero->SetConfig(config);
                              hero->SetStarParrent(stars->transform());
                              return root;
                          }};
}

engine::Prefab HeroTemplates::Bullet() { return Marker("Bullet", 0.f); }

engine::Prefab HeroTemplates::Impact() { return Marker("Impact", 0.f); }

engine::Prefab HeroTemplates::Crystal() {
    return engine::Prefab{"MainCrystal", []() {
                              engine::GameObject* root = engine::GameObject::Create("MainCrystal");
                              Child("Model", root, {0.f, 0.5f, 0.f});
                              root->AddComponent<MainCrystal>();
                              return root;
                          }};
}

engine::Prefab HeroTemplates::Effect(CombatFx::Id id) {
    using Id = CombatFx::Id;
    switch (id) {
        case Id::EffectKnight: return Marker("EffectKnight", 0.f);
        case Id::EffectClassUndead: return Marker("EffectClassUndead", 1.5f);
        case Id::EffectRegenHpNature: return Marker("EffectRegenHpNature", 0.f);
        case Id::EffectNightMage_King: return Marker("EffectNightMage_King", 1.f);
        case Id::EffectRegenHp: return Marker("EffectRegenHp", 1.f);
        case Id::FxCritDamage: return Marker("FxCritDamage", 1.f);
        case Id::FxLevelUp: return Marker("FxLevelUp", 0.f);
        case Id::FxHeroLevelUp: return Marker("FxHeroLevelUp", 1.f);
        case Id::EffectLevel2: return Marker("EffectLevel2", 0.f);
        case Id::EffectLevel3: return Marker("EffectLevel3", 0.f);
        case Id::Star: return Marker("Star", 0.f);
        case Id::FxEnemyDamage:
            return engine::Prefab{"FxEnemyDamage", []() {
                                      engine::GameObject* go = engine::GameObject::Create("FxEnemyDamage");
                                      go->AddComponent<DamageEnemyEffect>();
                                      return go;
                                  }};
        case Id::Count: break;
    }
    return {};
}

void HeroTemplates::AttachTo(HeroConfig& config) {
    if (!config.PrefabHero()) config.SetPrefabHero(Hero(&config));
    bool ranged = ExtentionsMethod::IsAir(config.HeroID());
    if (ranged && !config.PrefabBulletAir()) config.SetPrefabBulletAir(Bullet());
    if (!ranged && !config.PrefabImpactAir()) config.SetPrefabImpactAir(Impact());
}
