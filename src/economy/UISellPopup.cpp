/*
 * A show event fills the panel from the hero's config and level and then slides it in, while a
 * hide event or the close button forgets the hero and slides it out. The hero reference doubles as
 * state: Fill reads the previous one to decide whether the model can stay, so it must run before
 * the new hero is stored. Both directions go through Slide, which keeps one sequence at a time. A
 * sale leaves here only as an event; no coins are counted in this class.
 */
#include "economy/UISellPopup.h"

#include <sstream>

#include "economy/CoinCalculator.h"
#include "economy/ShopText.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/Configs.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "presentation/RankColorConfig.h"
#include "match/EventHandler.h"
#include "presentation/SceneObjectHelper.h"
#include "presentation/UIImageHover.h"

void UISellPopup::Start() {
    EventHandler::onShowSellPopup.Add(this, &UISellPopup::EventHandler_OnShowSellPopup);
    for (auto& s : stars)
        if (s) s->SetActive(false);
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        g->SetAlpha(0.f);
        g->SetBlocksRaycasts(false);
        g->SetInteractable(false);
    }
    // Parked at -500 with alpha 0, so the first Show has a distance to slide and a fade to run.
    if (engine::RectTransform* r = rootPanel.Get()) r->anchoredPosition.x = kHiddenX;
    for (auto& t : imagesClicked)
        if (t) t->SetIsShowToolTip(false);
}

void UISellPopup::OnDestroy() {
    EventHandler::onShowSellPopup.Remove(this, &UISellPopup::EventHandler_OnShowSellPopup);
    // The sequence's lambdas hold a raw CanvasGroup pointer, so it must not outlive the popup.
    sqAnim.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}

void UISellPopup::EventHandler_OnShowSellPopup(bool isShow, Hero* shown) {
    if (!isShow) {
        hero.Reset();
        Hide();
        return;
    }
    if (!shown) return;
    EventHandler::OnShowPopupMainInfo(false);
    Fill(shown);
    Show();
    // Stored after Fill, which still has to see the hero shown before. Set earlier, the first test
    // for a model rebuild would never be true.
    hero = shown;
}

void UISellPopup::Fill(Hero* shown) {
    const HeroConfig* config = shown->Config();
    if (!config) return;
    const HeroData& data = config->GetData(shown->Level()).Hero();
    if (engine::Text* t = textName.Get()) {
        t->SetText(config->HeroName());
        const int rank = config->Rank();
        // A rank without a colour leaves the text in the colour of the hero shown before.
        if (randColorConfig)
            if (auto colour = randColorConfig->GetColor(rank)) t->SetColor(*colour);
    }
    if (engine::Text* t = textArmor.Get()) {
        std::ostringstream armor;
        armor << data.Armor();
        t->SetText(armor.str());
    }
    if (engine::Text* t = textDamage.Get()) t->SetText(std::to_string(data.DamageMin()) + "-" + std::to_string(data.DamageMax()));
    if (engine::Text* t = textHp.Get()) t->SetText(std::to_string(data.Hp()));
    if (engine::Text* t = textPriceSell.Get())
        t->SetText(std::to_string(CoinCalculator::SellCalculator(shown->Level(), config->PriceBuy())));
    if (engine::Text* t = textSpecies.Get()) t->SetText(ShopText::SpeciesLines(config->Species()));
    if (engine::Text* t = textClass.Get()) t->SetText(DisplayName(config->Class()));
    if (UIImageHover* t = imageClass.Get()) {
        ShopText::SetClassIcon(t->_image.Get(), config->Class());
        t->SetName(DisplayName(config->Class()));
        t->SetDescription(Configs::GetClassInfo(config->Class()));
    }
    if (UIImageHover* t = imageSpecs.Get()) {
        ShopText::SetSpeciesIcon(t->_image.Get(), config->Species());
        t->SetName(DisplayName(config->Species()));
        t->SetDescription(Configs::GetSpecisesInfo(config->Species()));
    }
    if (UIImageHover* t = imageSkill.Get()) {
        t->SetName("Skill");
        t->SetDescription("Skill: Comming soon");
    }
    // An open tooltip follows the hero now shown.
    CloseTooltip();
    // The model is kept only when the popup moves straight from one hero to another of the same
    // type. After a close the hero is null, so even the same type gets a new model. A missing
    // model also leads here, so a failed creation is tried again on the next fill.
    if (!hero || !modelHero || _modelType != config->HeroID()) {
        if (engine::GameObject* old = modelHero.Get()) engine::Object::Destroy(old);
        modelHero.Reset();
        HeroFactory* factory = HeroFactory::Instance();
        const engine::Prefab* model = factory ? factory->GetModel(config->HeroID()) : nullptr;
        if (model && *model && positionHero) modelHero = SceneObjectHelper::CreateUI(*model, positionHero.Get());
        _modelType = config->HeroID();
    }
    for (auto& s : stars)
        if (s) s->SetActive(false);
    // Level 2 lights stars 0 and 1; a level above the number of stars lights them all.
    for (int i = 0; i < shown->Level() && i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->SetActive(true);
}

void UISellPopup::Show() { Slide(true); }

void UISellPopup::Hide() {
    Slide(false);
    CloseTooltip();
}

// The index stays set after closing, so a second call just hides the same tooltip again. The range
// check covers an empty list.
void UISellPopup::CloseTooltip() {
    if (indexTooltipCliced >= 0 && indexTooltipCliced < static_cast<int>(imagesClicked.size()))
        if (UIImageHover* t = imagesClicked[indexTooltipCliced].Get()) t->SetIsShowToolTip(false);
}

void UISellPopup::Slide(bool show) {
    _isShown = show;
    // Stops a slide still running the other way, or two tweens would write the same alpha and x.
    sqAnim.Kill();
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group) {
        group->SetBlocksRaycasts(show);
        group->SetInteractable(show);
    }
    sqAnim = engine::Tween::NewSequence();
    if (group)
        sqAnim.Append(engine::Tween::To(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, show ? 1.f : 0.f, duration));
    if (engine::RectTransform* r = rootPanel.Get()) sqAnim.Join(engine::Tween::DOAnchorPosX(r, show ? 0.f : kHiddenX, duration));
}

void UISellPopup::OnToolTipInfoClicked(int index) {
    if (index < 0 || index >= static_cast<int>(imagesClicked.size())) return;
    UIImageHover* tapped = imagesClicked[index].Get();
    if (!tapped) return;
    // Read before CloseTooltip, which may close this very icon. With icon 0 open, a tap on 1
    // closes 0 and opens 1; a second tap on 1 reads false here and leaves it closed.
    const bool open = !tapped->IsShowToolTip();
    CloseTooltip();
    tapped->SetIsShowToolTip(open);
    indexTooltipCliced = index;
}

void UISellPopup::CloseClicked() {
    hero.Reset();
    Hide();
}

void UISellPopup::SellClicked() {
    // Taken before the event, whose listeners may remove the hero; the reference itself is cleared
    // last.
    Hero* sold = hero.Get();
    Hide();
    // A hero that went away meanwhile (merged, removed at the board limit) cannot be sold.
    if (sold) EventHandler::OnSellSucess(sold);
    hero.Reset();
}
