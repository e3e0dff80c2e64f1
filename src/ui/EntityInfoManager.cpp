/*
 * Finds or makes the display over a hero's head and passes the hero's numbers on to its bars and
 * icon row. Callers get the display from For, fill it through the Init methods and then report
 * changes. Each view is optional, so a template without one of them simply ignores its updates.
 */
#include "ui/EntityInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "heroes/Hero.h"
#include "presentation/SceneObjectHelper.h"

EntityInfoManager* EntityInfoManager::For(Hero* hero) {
    if (!hero) return nullptr;
    engine::Transform* anchor = hero->transform()->Find("InfoBars");
    if (!anchor) return nullptr;
    // An existing display is reused, so repeated calls for one hero don't stack bars under the
    // anchor.
    if (auto* info = anchor->gameObject()->GetComponentInChildren<EntityInfoManager>(true)) return info;
    if (!GetPrefab()) return nullptr;
    engine::GameObject* go = SceneObjectHelper::CreateLocal(GetPrefab(), anchor, engine::Vector3(0.f));
    return go ? go->GetComponent<EntityInfoManager>() : nullptr;
}

void EntityInfoManager::OnWillDraw() {
    // Parallel to the screen: the camera's own orientation. Only a picture shows it, and nothing
    // the match decides reads it.
    if (engine::Camera* cam = engine::Camera::main()) transform()->SetRotation(cam->transform()->rotation());
}

void EntityInfoManager::SetShown(bool shown) {
    if (_hpView) _hpView->gameObject()->SetActive(shown);
    if (_manaView) _manaView->gameObject()->SetActive(shown);
    // The bars' parent: the whole display.
    gameObject()->SetActive(shown);
}

void EntityInfoManager::OnShow() { SetShown(true); }
void EntityInfoManager::OnHide() { SetShown(false); }
// The object's own active flag is the only record of visibility; SetShown therefore has no
// separate state to keep in step.
bool EntityInfoManager::IsShown() const { return gameObject()->activeSelf(); }

void EntityInfoManager::InitHp(int totalHp, EntityType entityType) {
    if (!_hpView) return;
    _hpView->Construct(totalHp, entityType);
    // Starts the bar full, and only after Construct has given it the total that the fill is
    // measured against.
    _hpView->OnHpChanged(totalHp);
}

void EntityInfoManager::InitClassSpecies(const std::vector<SpeciesHero>& species, const std::vector<ClassHero>& classes) {
    if (_classSpeciesView) _classSpeciesView->Construct(species, classes);
}

void EntityInfoManager::OnHpChanged(int hp) {
    if (_hpView) _hpView->OnHpChanged(hp);
}

void EntityInfoManager::OnManaChanged(int mana) {
    if (_manaView) _manaView->OnManaChanged(mana);
}
