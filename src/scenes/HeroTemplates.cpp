/*
 * Builds the in-match objects for heroes, projectiles, hits, the crystal and star effects as
 * prefabs, each a name plus a function that creates the object when it is built. AttachTo is the
 * entry point for a hero record: it fills the record's empty prefab slots from Hero, Bullet and
 * Impact. The hero, bullet and crystal builders ask ArtTemplates for drawn art first and fall back
 * to a plain ModelRenderer shape when there is none. That choice is made inside the build
 * function, so it is taken afresh for each object and not when the prefab is made.
 */
#include "scenes/HeroTemplates.h"

#include "presentation/HeroPalette.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "heroes/Hero.h"
#include "heroes/HeroAnimator.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroEffector.h"
#include "heroes/MainCrystal.h"
#include "heroes/UnitAnimator.h"
#include "presentation/ExtentionsMethod.h"
#include "presentation/RotateObject.h"
#include "presentation/UIMoveAround.h"
#include "scenes/ArtTemplates.h"
#include "scenes/PresentationTemplates.h"
#include "ui/SpeciesTint.h"

namespace {

// Height of the unit bars above a unit's feet, in world units, under the match camera's tilt.
constexpr float kTokenHead = 1.05f;
constexpr float kSpriteHead = 1.9f;

// The position is local to the parent, which must not be null because its transform is read at
// once. Children are appended in call order, and the hero builder relies on that order.
engine::GameObject* Child(const char* name, engine::GameObject* parent, const engine::Vector3& local) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

using engine::Color;
using engine::EffectRenderer;

/// Two motes of light about the crystal, to show it is the live heart of the player's side: one
/// circles it on a turning arm, the other drifts through a ring of points at changing heights.
void AddWisps(engine::GameObject* crystal) {
    // The arm sits on the crystal's axis and has a turn about y only, so the mote, set 0.85 out
    // and 0.9 up, keeps that radius and height as it circles.
    engine::GameObject* arm = Child("Orbit", crystal, engine::Vector3(0.f));
    arm->AddComponent<RotateObject>()->SetRotation({0.f, 90.f, 0.f});
    auto* mote = Child("Mote", arm, {0.85f, 0.9f, 0.f})->AddComponent<engine::ModelRenderer>();
    mote->SetShape(engine::ModelRenderer::Shape::Disc);
    mote->SetRadius(0.09f);
    mote->SetColor(Color::FromBytes(190, 240, 255));
    mote->SetShowPointer(false);

    // The points hang under their own object beside the drifting one. Were they its children, they
    // would move along with it and it could never reach them.
    engine::GameObject* path = Child("DriftPath", crystal, engine::Vector3(0.f));
    auto* drift = Child("Drift", crystal, engine::Vector3(0.f))->AddComponent<UIMoveAround>();
    drift->duration = 4.f;
    // The last corner repeats the first, so the path closes on itself: heights run 0.4, 1.3, 0.5,
    // 1.2 and back to 0.4.
    const engine::Vector3 corners[] = {{-0.6f, 0.4f, -0.6f}, {0.6f, 1.3f, -0.6f}, {0.6f, 0.5f, 0.6f}, {-0.6f, 1.2f, 0.6f}, {-0.6f, 0.4f, -0.6f}};
    for (const engine::Vector3& c : corners) drift->points.emplace_back(Child("Point", path, c)->transform());
    auto* speck = drift->gameObject()->AddComponent<engine::ModelRenderer>();
    speck->SetShape(engine::ModelRenderer::Shape::Disc);
    speck->SetRadius(0.06f);
    speck->SetColor(Color::FromBytes(255, 240, 170));
    speck->SetShowPointer(false);
}

/// A small round token (stars, projectiles).
engine::Prefab Token(const char* name, Color color, float radius) {
    // The capture copies the name as a pointer, not its text, so the string must outlive the
    // prefab. The callers here pass literals, which do.
    return engine::Prefab{name, [=]() {
                              engine::GameObject* go = engine::GameObject::Create(name);
                              auto* token = go->AddComponent<engine::ModelRenderer>();
                              token->SetShape(engine::ModelRenderer::Shape::Disc);
                              token->SetRadius(radius);
                              token->SetColor(color);
                              token->SetShowPointer(false);
                              return go;
                          }};
}

/// Species decide a hero's body colour.
Color SpeciesColor(SpeciesHero s) { return HeroPalette::Species(s); }

/// Classes decide the glyph on top of the token.
const char* ClassGlyph(ClassHero c) { return HeroPalette::ClassGlyph(c); }

/// Rim by shop rank, so the rarer heroes stand out.
Color RankRim(int rank) {
    switch (rank) {
        case 1: return Color::FromBytes(200, 200, 200);
        case 2: return Color::FromBytes(80, 200, 90);
        case 3: return Color::FromBytes(70, 130, 240);
        case 4: return Color::FromBytes(240, 190, 40);
        // A rank outside 1 to 4 gets a fully transparent rim instead of a wrong colour.
        default: return Color::Clear();
    }
}

}  // namespace

// The leading :: picks the helper in the unnamed namespace. Without it the name would resolve to
// this member function, which would then call itself without end. The next two forwards need it
// for the same reason.
engine::Color HeroTemplates::SpeciesColor(SpeciesHero species) { return ::SpeciesColor(species); }
const char* HeroTemplates::ClassGlyph(ClassHero heroClass) { return ::ClassGlyph(heroClass); }
engine::Color HeroTemplates::RankRim(int rank) { return ::RankRim(rank); }

// The prefab keeps the config as a raw pointer and reads it at each build, so the record must stay
// alive and at the same address as long as the prefab is in use. A null config is accepted: it
// gives an untinted token named "Hero" with no glyph or rim.
engine::Prefab HeroTemplates::Hero(const HeroConfig* config) {
    std::string name = config ? std::string(ToString(config->HeroID())) : std::string("Hero");
    return engine::Prefab{"Hero_" + name, [config, name]() {
                              engine::GameObject* root = engine::GameObject::Create(name);
                              // The model must stay the first child: the ranged behaviours look for
                              // "BulletPos" under it.
                              engine::GameObject* model = Child("Model", root, engine::Vector3(0.f));
                              const bool dressed = config && ArtTemplates::DressHero(model, *config);
                              if (!dressed) {
                                  auto* token = model->AddComponent<engine::ModelRenderer>();
                                  if (config) {
                                      SpeciesTint::Attach(model, config->Species(), SpeciesTint::Look::Body);
                                      token->SetGlyph(ClassGlyph(config->Class()));
                                      token->SetBorderColor(RankRim(config->Rank()));
                                  }
                              }
                              auto* animator = model->AddComponent<UnitAnimator>();
                              auto* effector = model->AddComponent<HeroEffector>();
                              auto* heroAnimator = model->AddComponent<HeroAnimator>();
                              heroAnimator->SetAnimator(animator);
                              heroAnimator->SetEffector(effector);
                              // Air heroes get one muzzle point that serves as both bullet and
                              // attack position. AttachTo uses the same IsAir test to hand out
                              // bullets, so the two conditions must change together.
                              if (config && ExtentionsMethod::IsAir(config->HeroID())) {
                                  engine::GameObject* muzzle = Child("BulletPos", model, {0.f, 0.8f, 0.4f});
                                  effector->_posBullet = muzzle->transform();
                                  effector->_posAttack = muzzle->transform();
                              }
                              // Bars and stars just above the unit's head: a sprite stands up to
                              // face the camera, a token is short. Higher, the camera's tilt shows
                              // them over the cell behind.
                              const float head = dressed ? kSpriteHead : kTokenHead;
                              // The stars sit 0.45 above the bars: at 1.9 + 0.45 = 2.35 for a
                              // dressed hero, at 1.05 + 0.45 = 1.5 for a token.
                              engine::GameObject* stars = Child("Stars", root, {-0.4f, head + 0.45f, 0.f});
                              // Star clearing keeps the first child: an empty anchor.
                              Child("StarAnchor", stars, engine::Vector3(0.f));
                              Child("InfoBars", root, {0.f, head, 0.f});
                              // Inside this member function plain Hero means the function itself,
                              // so the component class has to be written with the leading ::.
                              auto* hero = root->AddComponent<::Hero>();
                              hero->SetConfig(config);
                              hero->SetStarParrent(stars->transform());
                              return root;
                          }};
}

// The fallback token is prepared once and captured by value, but built only when there is no
// projectile art for this hero type.
engine::Prefab HeroTemplates::Bullet(HeroType type) {
    engine::Prefab token = Token("Bullet", Color::FromBytes(255, 240, 160), 0.1f);
    return engine::Prefab{"Bullet", [token, type]() {
                              engine::GameObject* art = ArtTemplates::Projectile(type);
                              return art ? art : token.build();
                          }};
}

engine::Prefab HeroTemplates::Impact() {
    return PresentationTemplates::ShapeEffect("Impact", EffectRenderer::Kind::Burst, Color(1.f, 1.f, 1.f, 0.8f), 0.3f, 0.1f, 0.4f,
                                              false, 0.f);
}

engine::Prefab HeroTemplates::Crystal() {
    return engine::Prefab{"MainCrystal", []() {
                              engine::GameObject* root = engine::GameObject::Create("MainCrystal");
                              engine::GameObject* model = Child("Model", root, engine::Vector3(0.f));
                              if (!ArtTemplates::DressCrystal(model)) {
                                  auto* body = model->AddComponent<engine::ModelRenderer>();
                                  body->SetColor(Color::FromBytes(120, 220, 255));
                                  body->SetRadius(0.55f);
                                  body->SetHeight(1.2f);
                                  body->SetShowPointer(false);
                              }
                              // The wisps hang on the root, not the model, so they appear with the
                              // drawn art and the plain body alike.
                              AddWisps(root);
                              root->AddComponent<MainCrystal>();
                              return root;
                          }};
}

engine::Prefab HeroTemplates::Effect(CombatFx::Id id) {
    // Runs without the effect factory (tools, tests) show the factory's own look.
    if (auto slot = EffectsFactory::SlotFor(id)) return PresentationTemplates::Effect(*slot);
    // Reached only when the factory has no slot for the id. Any id but Star then yields an empty
    // prefab, which the caller has to expect.
    if (id == CombatFx::Id::Star) return Token("Star", Color::FromBytes(255, 210, 60), 0.1f);
    return {};
}

// Only empty slots are filled, so prefabs already set are kept and repeated calls, such as on each
// build of the library scene, change nothing more. The hero prefab stores this record's own
// address, so pass the lasting record and not a temporary copy. An air hero is given a bullet and
// any other hero an impact, not both.
void HeroTemplates::AttachTo(HeroConfig& config) {
    if (!config.PrefabHero()) config.SetPrefabHero(Hero(&config));
    bool ranged = ExtentionsMethod::IsAir(config.HeroID());
    if (ranged && !config.PrefabBulletAir()) config.SetPrefabBulletAir(Bullet(config.HeroID()));
    if (!ranged && !config.PrefabImpactAir()) config.SetPrefabImpactAir(Impact());
}
