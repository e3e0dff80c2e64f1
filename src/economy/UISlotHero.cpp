/*
 * Spawn puts an offer on the card and makes it buyable; BuyClicked checks bench and coins, pays,
 * announces the purchase and then hides the card after a short bounce. Two flags guard the button:
 * isBuying covers the time from the tap to the end of the bounce, and _isSlotEmpty covers the time
 * from then until the next Spawn. The undo stack reads both before it puts an offer back.
 */
#include "economy/UISlotHero.h"

#include "economy/BoardSlotHero.h"
#include "economy/ShopNotice.h"
#include "economy/ShopText.h"
#include "economy/SlotHero.h"
#include "economy/UndoStack.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "presentation/RankColorConfig.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "presentation/SceneObjectHelper.h"
#include "services/SoundManager.h"

void UISlotHero::OnDestroy() { SceneObjectHelper::KillTweens(gameObject()); }

void UISlotHero::Spawn(const HeroConfig* config, int) {
    if (!config) return;
    m_HeroType = config->HeroID();
    m_HeroData = config;
    // Brings back a card that a purchase had emptied and hidden.
    _isSlotEmpty = false;
    gameObject()->SetActive(true);
    if (engine::Text* t = textName.Get()) {
        t->SetText(config->HeroName());
        const int rank = config->Rank();
        if (colorConfig)
            if (auto colour = colorConfig->GetColor(rank)) t->SetColor(*colour);
    }
    if (engine::Text* t = textClass.Get()) t->SetText(DisplayName(config->Class()));
    if (engine::Text* t = textSpecies.Get()) t->SetText(ShopText::SpeciesLines(config->Species()));
    if (engine::Text* t = textPrice.Get()) t->SetText(std::to_string(config->PriceBuy()));
    ShopText::SetClassIcon(iconClass.Get(), config->Class());
    ShopText::SetSpeciesIcon(iconSpecs.Get(), config->Species());
    if (engine::GameObject* old = modelHero.Get()) engine::Object::Destroy(old);
    // Cleared before the anchor check, so a card without an anchor doesn't keep the old offer's
    // model.
    modelHero.Reset();
    engine::RectTransform* anchor = position.Get();
    if (!anchor) return;
    HeroFactory* factory = HeroFactory::Instance();
    const engine::Prefab* model = factory ? factory->GetModel(m_HeroType) : nullptr;
    if (model && *model) modelHero = SceneObjectHelper::CreateUI(*model, anchor);
    if (appearEffect)
        if (engine::GameObject* fx = SceneObjectHelper::CreateUI(appearEffect, anchor)) engine::Object::Destroy(fx, 2.f);
}

// Every refused purchase ends here, and clearing isBuying is what lets the button work again.
void UISlotHero::ShowMessage(const char* text) {
    ShopNotice::Show(text, gameObject()->rectTransform(), {0.f, 430.f, 0.f});
    isBuying = false;
}

void UISlotHero::BuyClicked() {
    if (isBuying || _isSlotEmpty || !m_HeroData) return;
    isBuying = true;
    sequenceClickAnimation.Kill();
    BattleManager* battle = BattleManager::Instance();
    BoardSlotHero* bench = battle->slotHero.Get();
    // Space is tested before coins, so a player short of both reads about space. Nothing is spent
    // until both tests pass.
    if (!bench || bench->IsFull()) {
        ShowMessage("Not enough space");
        return;
    }
    const int price = m_HeroData->PriceBuy();
    // An exact amount is enough: 3 coins buy a hero priced 3 and leave 0.
    if (battle->Coin() < price) {
        ShowMessage("Not enough coins");
        return;
    }
    SoundManager::PlaySound(SoundID::BuyHero);
    battle->SetCoin(battle->Coin() - price);
    // The slot is picked before the event and its hero read after it, so the event has to place
    // the new hero in that slot before it returns. Asked for afterwards, the first empty slot
    // would be a different one.
    const int slot = bench->GetEmptySlot();
    EventHandler::OnBuyHero(m_HeroType);
    if (UndoStack* undo = UndoStack::Live())
        if (SlotHero* s = bench->GetSlot(slot)) undo->RecordBuy(this, m_HeroData, price, s->Hero());
    // The callback can run after the card is gone, so it holds a Ref it can test instead of a bare
    // this.
    engine::Ref<UISlotHero> self = this;
    auto done = [self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->_isSlotEmpty = true;
        self->isBuying = false;
    };
    engine::RectTransform* anchor = position.Get();
    if (!anchor) {
        done();
        return;
    }
    // Two steps of 0.1 s each, then the card empties; until then isBuying blocks a second tap.
    sequenceClickAnimation = engine::Tween::NewSequence();
    sequenceClickAnimation.Append(engine::Tween::DOScale(anchor, 1.2f, 0.1f))
        .Append(engine::Tween::DOScale(anchor, 1.f, 0.1f))
        .AppendCallback(done);
    sequenceClickAnimation.SetId(gameObject());
}

void UISlotHero::Restore(const HeroConfig* config, bool bought) {
    if (!config) return;
    // A bought offer is spawned too, so that the card knows its hero type and config while hidden.
    Spawn(config, 1);
    if (!bought) return;
    gameObject()->SetActive(false);
    _isSlotEmpty = true;
}
