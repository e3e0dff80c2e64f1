/*
 * Puts art-set images on combat objects: units, projectiles, the ground, the crystal and effect
 * halos. The functions share one pattern: take the current ArtConfig, fetch the image or frames
 * through ArtSetup, and leave before touching the scene if either is absent, so a caller can fall
 * back on another look with nothing to undo. WithHalo differs: it wraps a prefab's build function,
 * and AddHalo then runs on each object built.
 */
#include "scenes/ArtTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/TerrainRenderer.h"
#include "heroes/HeroConfig.h"
#include "presentation/ArtSetup.h"
#include "presentation/ExtentionsMethod.h"
#include "presentation/AutoDestroyAnimation.h"
#include "presentation/FramePlayer.h"
#include "presentation/ProjectileTrail.h"
#include "presentation/UnitSprite.h"

namespace {
// The set draws its missiles small in a 72-pixel frame: at the board's distance they need
// about a cell of length to be seen.
constexpr float kProjectilePixelsPerUnit = 40.f;
// One angle serves both the billboard's alignment to motion and the trail's Init; keep them equal,
// or sprite and trail turn differently.
constexpr float kProjectileArtDegrees = 45.f;
constexpr float kHaloPixelsPerUnit = 60.f;
}  // namespace

bool ArtTemplates::DressHero(engine::GameObject* model, const HeroConfig& config) {
    const auto& art = ArtConfig::Current();
    const HeroArt* hero = art ? art->Hero(config.HeroID()) : nullptr;
    // The art is tested before any component is added, so a false answer leaves the model as it
    // was.
    if (!hero || !ArtSetup::Has(hero->unit)) return false;
    auto* board = model->AddComponent<engine::BillboardRenderer>();
    board->SetAnchor(UnitSprite::kFeet);
    board->SetMaxHeight(UnitSprite::kTallest);
    board->SetFaceForward(true);
    board->SetShadow(0.38f);
    model->AddComponent<UnitSprite>()->Init(config.HeroID(), art, config.BulletTime(), ExtentionsMethod::IsAir(config.HeroID()));
    return true;
}

engine::GameObject* ArtTemplates::Projectile(HeroType type) {
    const auto& art = ArtConfig::Current();
    const HeroArt* hero = art ? art->Hero(type) : nullptr;
    engine::ArtImagePtr image = hero ? ArtSetup::Image(hero->projectile, {kProjectilePixelsPerUnit, {0.5f, 0.5f}, engine::Color::Clear()}) : nullptr;
    // Checked before Create, so a hero without projectile art leaves no empty "Bullet" object in
    // the scene.
    if (!image) return nullptr;
    engine::GameObject* bullet = engine::GameObject::Create("Bullet");
    auto* board = bullet->AddComponent<engine::BillboardRenderer>();
    board->SetImage(image);
    board->SetAlignToMotion(true, kProjectileArtDegrees);
    board->SetSortingOrder(5);
    bullet->AddComponent<ProjectileTrail>()->Init(kProjectileArtDegrees);
    return bullet;
}

bool ArtTemplates::AddTerrain(const engine::Vector3& boardCentre, IdMapSelection map, int cells, int edge) {
    const auto& art = ArtConfig::Current();
    const ArtConfig::MapArt* m = art ? art->Map(map) : nullptr;
    engine::ArtImagePtr image = m ? ArtSetup::Image(m->ground) : nullptr;
    if (!image) return false;
    engine::GameObject* go = engine::GameObject::Create("Terrain");
    // Lowered by 0.01 so the ground does not lie in the same plane as the board centre.
    go->transform()->SetPosition(boardCentre + engine::Vector3(0.f, -0.01f, 0.f));
    auto* ground = go->AddComponent<engine::TerrainRenderer>();
    ground->SetImage(image);
    // With 8 cells and an edge of 4 the ground is 12 tiles across.
    ground->SetTiles(cells + edge, 1.f);
    // Under the cells, which keep their state colours on top.
    ground->SetSortingOrder(-100);
    return true;
}

bool ArtTemplates::DressCrystal(engine::GameObject* model) {
    const auto& art = ArtConfig::Current();
    engine::ArtImagePtr image = art ? ArtSetup::Image(art->Crystal(), {40.f, {0.5f, 0.5f}, engine::Color::Clear(), true}) : nullptr;
    if (!image) return false;
    auto* glow = model->AddComponent<engine::EffectRenderer>();
    glow->SetKind(engine::EffectRenderer::Kind::Ring);
    glow->SetColor(engine::Color::FromBytes(120, 220, 255, 160));
    glow->SetRadii(0.5f, 0.8f);
    glow->SetDuration(1.6f);
    glow->SetLoop(true);
    auto* board = model->AddComponent<engine::BillboardRenderer>();
    board->SetImage(image);
    board->SetAnchor(0.08f);
    board->SetShadow(0.6f);
    return true;
}

bool ArtTemplates::AddHalo(engine::GameObject* effect, ArtConfig::Effect which) {
    const auto& art = ArtConfig::Current();
    if (!art) return false;
    const ArtAnimation& frames = art->EffectFrames(which);
    std::vector<engine::ArtImagePtr> images = ArtSetup::Frames(frames, {kHaloPixelsPerUnit, {0.5f, 0.5f}, engine::Color::Clear(), true});
    if (images.empty()) return false;
    engine::GameObject* halo = engine::GameObject::Create("Halo", effect->transform());
    halo->transform()->SetLocalPosition({0.f, 0.7f, 0.f});
    auto* board = halo->AddComponent<engine::BillboardRenderer>();
    board->SetSortingOrder(20);
    // The frame list is moved into the player, so `images` must not be read after this call.
    halo->AddComponent<FramePlayer>()->Play(frames, std::move(images), false, 0.f);
    halo->AddComponent<AutoDestroyAnimation>();
    return true;
}

engine::Prefab ArtTemplates::WithHalo(engine::Prefab prefab, ArtConfig::Effect which) {
    // Copied before the move below: `out` keeps the prefab's other fields, while `inner` holds the
    // original build function. Calling out.build inside the lambda instead would recurse without
    // end.
    engine::Prefab out = prefab;
    out.build = [inner = std::move(prefab), which]() {
        engine::GameObject* go = inner.build ? inner.build() : nullptr;
        // AddHalo's answer is ignored on purpose of the result: without halo art the object is
        // still returned as built.
        if (go) AddHalo(go, which);
        return go;
    };
    return out;
}
