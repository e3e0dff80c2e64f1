/*
 * Listens for class count events and redraws one icon when the event is about its own class.
 * Construct sets that class, subscribes and hides the icon until an event arrives; OnDestroy ends
 * the subscription.
 */
#include "ui/ClassHeroUI.h"

#include "heroes/Configs.h"
#include "match/EventHandler.h"
#include "traits/ClassActiveInfo.h"
#include "ui/TraitLook.h"

void ClassHeroUI::Construct(ClassHero type) {
    _classType = type;
    // Calling Construct again changes the class without adding a second listener.
    if (!_subscribed) EventHandler::onActiveClassUI.Add(this, &ClassHeroUI::OnActiveClass);
    _subscribed = true;
    gameObject()->SetActive(false);
}

void ClassHeroUI::OnDestroy() {
    if (_subscribed) EventHandler::onActiveClassUI.Remove(this, &ClassHeroUI::OnActiveClass);
}

void ClassHeroUI::OnActiveClass(const ClassActiveInfo& info) {
    if (info.ClassHero() != _classType) return;
    const int count = info.Count();
    Apply(info.IsHas(), TraitLook::CheckClassActive(count, _classType), TraitLook::ClassIcon(_classType),
          TraitLook::ClassGlyph(_classType), TraitLook::SetColorClass(std::to_string(count), count, _classType));
}

void ClassHeroUI::OnShowInfo() { ShowTooltip(Configs::GetClassInfo(_classType)); }
