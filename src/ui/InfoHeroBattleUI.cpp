/*
 * Slides the hero panel in and out and fills it from the hero it is given. The event handler's
 * show event drives OnShow, which picks a model or portrait, writes the texts and plays a single
 * tween forwards; hiding plays the same tween backwards. The open flag, the last hero and the last
 * model carry over between showings, so a second hero of the same type can reuse the model.
 */
#include "ui/InfoHeroBattleUI.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tween.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "match/EventHandler.h"
#include "presentation/ArtNames.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/HudText.h"
#include "ui/TraitLook.h"

void InfoHeroBattleUI::Awake() { EventHandler::onShowInfoHeroBattle.Add(this, &InfoHeroBattleUI::OnShow); }

void InfoHeroBattleUI::Start() {
    engine::RectTransform* panel = _ui.panel.Get();
    if (!panel) return;
    // The tween's callbacks hold this reference and test it on each call, so they do nothing once
    // the panel is gone.
    engine::Ref<engine::RectTransform> p = panel;
    _tween = engine::Tween::To(
                 panel, [p] { return p ? p->anchoredPosition : engine::Vector2(0.f); },
                 [p](engine::Vector2 v) { if (p) p->anchoredPosition = v; }, engine::Vector2(0.f, kShownY), kSlideTime)
                 .SetAutoKill(false);
    // Built once and kept paused. Without auto-kill it survives reaching its end, which lets
    // OnShow run it in either direction again and again.
    _tween.Pause();
}

void InfoHeroBattleUI::OnDestroy() {
    EventHandler::onShowInfoHeroBattle.Remove(this, &InfoHeroBattleUI::OnShow);
    _tween.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}

void InfoHeroBattleUI::ShowModel(Hero* hero) {
    const int type = static_cast<int>(hero->HeroType());
    // The model depends on the type alone, so it stays when the previous hero still exists and had
    // the same type. Stars and numbers are refreshed by OnShow in any case.
    if (_hero && type == _lastType && _modelHero) return;
    if (_modelHero) engine::Object::Destroy(_modelHero.Get());
    _modelHero.Reset();
    _lastType = type;
    const HeroFactory* factory = HeroFactory::Instance();
    const engine::Prefab* model = factory ? factory->GetModel(hero->HeroType()) : nullptr;
    engine::Transform* plane = _ui.plane.Get();
    if (model && *model && plane) {
        // An interface box holds the interface model filling it; a world anchor a model in front of it.
        if (plane->gameObject()->rectTransform()) {
            _modelHero = SceneObjectHelper::CreateUI(*model, plane);
        } else {
            _modelHero = SceneObjectHelper::Create(*model, plane, plane->position() + engine::Vector3(0.f, -0.5f, -1.f));
            if (_modelHero) SceneObjectHelper::SetAngleY(_modelHero->transform(), 0.f);
        }
    }
    // The art set's portrait where the run has it, else the species badge with the class glyph.
    const std::string icon = hero->Config() ? hero->Config()->Icon() : std::string();
    // Both tests must pass: the name has to be known to the art set and its picture present in the
    // atlas.
    const bool portrait = ArtNames::Lookup(icon) && engine::SpriteAtlas::Has(icon);
    if (_ui.portrait) {
        _ui.portrait->gameObject()->SetActive(!_modelHero);
        _ui.portrait->SetSprite(portrait ? engine::SpriteAtlas::Get(icon) : TraitLook::SpeciesIcon(hero->Species()));
    }
    if (_ui.portraitGlyph) _ui.portraitGlyph->SetText(portrait ? "" : TraitLook::ClassGlyph(hero->Class()));
}

void InfoHeroBattleUI::OnShow(bool isShow, Hero* hero) {
    if (!isShow) {
        // Hiding a closed panel does nothing, so the slide isn't played back twice.
        if (_isShow) {
            _tween.PlayBackwards();
            _isShow = false;
        }
        return;
    }
    // An open panel ignores further heroes; it has to be hidden before it can show another one.
    if (_isShow || !hero) return;
    ShowModel(hero);
    for (int i = 0; i < 3; ++i)
        if (_ui.stars[static_cast<size_t>(i)]) _ui.stars[static_cast<size_t>(i)]->SetActive(i < hero->Level());

    const HeroConfig* config = hero->Config();
    if (config) {
        const HeroData& base = config->GetData(hero->Level()).Hero();
        if (_ui.txtName) _ui.txtName->SetText(config->HeroName());
        // The bonus is whatever the live value has beyond the configured one for this level: 25
        // against a base of 20 reads as 20 with a green +5.
        const float armorBonus = hero->Armor() - base.Armor();
        if (_ui.txtArmor) _ui.txtArmor->SetText(HudText::WithBonus(HudText::Number(base.Armor()), armorBonus));
        // Midpoint of the damage range, with the fraction dropped: 40 to 51 gives 40 + 11 / 2 =
        // 45.
        const int baseDamage = base.DamageMin() + (base.DamageMax() - base.DamageMin()) / 2;
        if (_ui.txtDamage)
            _ui.txtDamage->SetText(HudText::WithBonus(std::to_string(baseDamage), static_cast<float>(hero->DamageMedium() - baseDamage)));
    }
    if (_ui.txtHp) _ui.txtHp->SetText(std::to_string(hero->HpTotal()));
    if (_ui.txtClassSpecies)
        _ui.txtClassSpecies->SetText(DisplayName(hero->Class()) + " - " + DisplayName(hero->Species()));
    if (_ui.classSpecies) _ui.classSpecies->OnShow(hero->ClassApply(), hero->SpeciesApply());

    _tween.PlayForward();
    _isShow = true;
    // Assigned after ShowModel has run, because that method needs the hero of the previous showing
    // to decide whether the model can stay.
    _hero = hero;
}
