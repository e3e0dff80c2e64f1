/*
 * Builds the trait rows from the heroes on the board each time the panel opens. Show pauses the
 * match, rebuilds the rows and fades in; Hide resumes the match at once, while the rows stay until
 * the fade-out completes. The map finds a row by key and the order list gives the next row its
 * place, so the two must be filled and emptied together. Species and classes share that map, so a
 * species and a class with the same key would share one row.
 */
#include "ui/UIActiveClassSpeciesInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "heroes/Configs.h"
#include "heroes/Hero.h"
#include "heroes/HeroFactory.h"
#include "match/BattleManager.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/GroupFade.h"
#include "ui/TraitLook.h"

void UIActiveClassSpeciesInfo::Awake() { GroupFade::Set(_ui.m_canvasGroup.Get(), false); }

void UIActiveClassSpeciesInfo::OnDestroy() { _fade.Kill(); }

void UIActiveClassSpeciesInfo::Show() {
    BattleManager::Instance()->SetIsPauseGame(true);
    _isShowing = true;
    // Reopening during a fade-out: the old fade must stop before a new one drives the same group,
    // and its rows are still there, hence the clearing before the build.
    _fade.Kill();
    ClearData();
    CreateData();
    if (engine::CanvasGroup* g = _ui.m_canvasGroup.Get()) {
        g->SetInteractable(true);
        _fade = GroupFade::To(g, 1.f, kFadeTime).SetUpdate(true);
        g->SetBlocksRaycasts(true);
    }
}

void UIActiveClassSpeciesInfo::Hide() {
    BattleManager::Instance()->SetIsPauseGame(false);
    _isShowing = false;
    _fade.Kill();
    engine::CanvasGroup* g = _ui.m_canvasGroup.Get();
    // Without a canvas group there is no fade whose end could clear the rows, so they go now.
    if (!g) {
        ClearData();
        return;
    }
    // The callback holds a Ref rather than `this`, so it can tell when the panel is gone by the
    // time the fade ends.
    engine::Ref<UIActiveClassSpeciesInfo> self = this;
    _fade = GroupFade::To(g, 0.f, kFadeTime).SetUpdate(true).OnComplete([self] {
        // A panel shown again in the meantime keeps its new rows.
        if (!self || self->_isShowing) return;
        self->ClearData();
        GroupFade::Set(self->_ui.m_canvasGroup.Get(), false);
    });
}

UIRowActiveClassSpecies* UIActiveClassSpeciesInfo::Row(const std::string& key) const {
    auto it = m_specsClass.find(key);
    return it == m_specsClass.end() ? nullptr : it->second.Get();
}

UIRowActiveClassSpecies* UIActiveClassSpeciesInfo::AddRow(const std::string& key) {
    engine::Transform* parent = _ui.rowParent.Get();
    if (!parent || !_ui.m_row) return nullptr;
    engine::GameObject* go = SceneObjectHelper::CreateUI(_ui.m_row, parent);
    if (!go) return nullptr;
    go->SetActive(true);
    const int index = static_cast<int>(_order.size());
    // At least 1, as it divides below. With 6 per column and a step of (420, -100), index 7 lands
    // in column 1, row 1, at (420, -100).
    const int perColumn = _ui.rowsPerColumn > 0 ? _ui.rowsPerColumn : 1;
    if (engine::RectTransform* rect = go->rectTransform())
        rect->anchoredPosition = {_ui.rowStep.x * static_cast<float>(index / perColumn), _ui.rowStep.y * static_cast<float>(index % perColumn)};
    auto* row = go->GetComponent<UIRowActiveClassSpecies>();
    if (!row) return nullptr;
    m_specsClass[key] = row;
    _order.push_back(key);
    return row;
}

// Adds to whatever rows exist, so clear first for a fresh list. Each hero touches two rows,
// creating those not yet there: two heroes of one species but different classes give three rows.
void UIActiveClassSpeciesInfo::CreateData() {
    const HeroFactory* factory = HeroFactory::Instance();
    for (auto& ref : BattleManager::Instance()->HeroOnBoard()) {
        Hero* hero = ref.Get();
        if (!hero) continue;
        const SpeciesHero species = hero->Species();
        const std::string speciesKey(ToString(species));
        if (UIRowActiveClassSpecies* row = Row(speciesKey)) {
            row->SetHeroActive(hero->HeroType());
        } else if ((row = AddRow(speciesKey))) {
            // Without a factory the row is still made, just without its hero icons.
            if (factory) row->CreateListHeroIcon(factory->GetDataBuySpecs(species));
            row->SetIcon(TraitLook::SpeciesIcon(species), "");
            row->SetName(DisplayName(species));
            row->SetDescription(Configs::GetSpecisesInfo(species));
            row->SetHeroActive(hero->HeroType());
        }
        const ClassHero heroClass = hero->Class();
        const std::string classKey(ToString(heroClass));
        if (UIRowActiveClassSpecies* row = Row(classKey)) {
            row->SetHeroActive(hero->HeroType());
        } else if ((row = AddRow(classKey))) {
            if (factory) row->CreateListHeroIcon(factory->GetDataBuyClass(heroClass));
            // The class badge is a plain coloured square, so the glyph goes along with it; a
            // species badge already carries its shape and passes an empty one.
            row->SetIcon(TraitLook::ClassIcon(heroClass), TraitLook::ClassGlyph(heroClass));
            row->SetName(DisplayName(heroClass));
            row->SetDescription(Configs::GetClassInfo(heroClass));
            row->SetHeroActive(hero->HeroType());
        }
    }
}

void UIActiveClassSpeciesInfo::ClearData() {
    engine::Log::Info("SBV start");
    for (auto& [key, row] : m_specsClass) {
        engine::Log::Info("SBV");
        // A row object may have been destroyed elsewhere, which leaves its Ref empty.
        if (row) {
            row->Clear();
            engine::Object::Destroy(row->gameObject());
        }
    }
    m_specsClass.clear();
    // The list's size is the next row's index: left filled, it would place new rows after the
    // removed ones.
    _order.clear();
}
