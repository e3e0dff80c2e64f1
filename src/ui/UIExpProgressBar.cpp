/*
 * Follows the experience event from Awake until OnDestroy and slides the fill to the new share of
 * the current level.
 */
#include "ui/UIExpProgressBar.h"

#include "engine/tween/Tween.h"
#include "match/EventHandler.h"

void UIExpProgressBar::Awake() { EventHandler::onExpUpdated.Add(this, &UIExpProgressBar::EventHandler_OnExpUpdated); }

void UIExpProgressBar::Start() {
    if (valueProgress) valueProgress->SetFillAmount(0.f);
}

void UIExpProgressBar::OnDestroy() {
    EventHandler::onExpUpdated.Remove(this, &UIExpProgressBar::EventHandler_OnExpUpdated);
    sqFillAmount.Kill();
}

void UIExpProgressBar::EventHandler_OnExpUpdated(int currentExp, int totalExp, int level) {
    sqFillAmount.Kill();
    // Levels count from 0 in the event and from 1 on screen.
    if (_levelText) _levelText->SetText(std::to_string(level + 1));
    engine::Image* fill = valueProgress.Get();
    if (!fill) return;
    // At the top level the table has no next step: show the bar full rather than divide by zero.
    float target = totalExp > 0 ? static_cast<float>(currentExp) / static_cast<float>(totalExp) : 1.f;
    engine::Ref<engine::Image> f = fill;
    // Starts from the fill as it stands, so an update during a slide goes on without a jump. With
    // 30 of 40 the target is 0.75.
    sqFillAmount = engine::Tween::To(
        fill, [f] { return f ? f->fillAmount() : 0.f; }, [f](float v) { if (f) f->SetFillAmount(v); }, target, kFillTime);
}
