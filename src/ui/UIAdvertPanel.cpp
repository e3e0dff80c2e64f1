/*
 * Counts an advert down in unscaled time and reports one outcome, finished or skipped, to the
 * callbacks given to Begin, hiding the panel first.
 */
#include "ui/UIAdvertPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

void UIAdvertPanel::Awake() { Refresh(); }

void UIAdvertPanel::Begin(float seconds, float skipAfter, std::function<void()> onFinished, std::function<void()> onSkipped) {
    _showing = true;
    _remaining = seconds > 0.f ? seconds : 0.f;
    _elapsed = 0.f;
    _skipAfter = skipAfter > 0.f ? skipAfter : 0.f;
    _onFinished = std::move(onFinished);
    _onSkipped = std::move(onSkipped);
    Refresh();
}

void UIAdvertPanel::End() {
    _showing = false;
    _onFinished = nullptr;
    _onSkipped = nullptr;
    Refresh();
}

void UIAdvertPanel::SkipClicked() {
    if (Skippable()) Report(_onSkipped);
}

void UIAdvertPanel::Report(std::function<void()>& outcome) {
    // The callback is moved out because End empties both members, and it runs last so that it may
    // call Begin again without being wiped.
    std::function<void()> run = std::move(outcome);
    End();
    if (run) run();
}

void UIAdvertPanel::Update() {
    if (!_showing) return;
    const float dt = engine::Time::unscaledDeltaTime();
    _elapsed += dt;
    _remaining = std::max(0.f, _remaining - dt);
    if (_remaining <= 0.f) {
        Report(_onFinished);
        return;
    }
    Refresh();
}

void UIAdvertPanel::Refresh() {
    if (_ui.root) _ui.root->SetActive(_showing);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears just when the time is gone.
    if (_ui.textCount) _ui.textCount->SetText(std::to_string(static_cast<int>(std::ceil(_remaining))));
    if (_ui.buttonSkip) _ui.buttonSkip->SetActive(Skippable());
}
