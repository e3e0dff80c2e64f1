/*
 * Runs two separate tween sequences: one moves the panels for battle or waiting, the other steps
 * the ready countdown. Starting either kills its own predecessor and leaves the other alone, so a
 * new phase takes over from wherever the panels stand.
 */
#include "ui/UITopHudAnimation.h"

#include "engine/tween/Tween.h"
#include "presentation/SceneObjectHelper.h"

void UITopHudAnimation::Start() {
    if (_ui.panelReady) _ui.panelReady->SetActive(false);
}

void UITopHudAnimation::OnDestroy() {
    sequence.Kill();
    _countdown.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}

void UITopHudAnimation::Restart() {
    sequence.Kill();
    sequence = engine::Tween::NewSequence();
    sequence.SetTarget(this);
}

void UITopHudAnimation::PlayBattle() {
    using engine::Tween;
    Restart();
    // Join lets the tweens run side by side; a missing widget simply adds none.
    auto add = [&](engine::TweenHandle t) { sequence.Join(t.SetEase(engine::Ease::Linear)); };
    if (_ui.rectLeftPanel) add(Tween::DOAnchorPosX(_ui.rectLeftPanel.Get(), -kPanelOpenX, duration));
    if (_ui.rectRightPanel) add(Tween::DOAnchorPosX(_ui.rectRightPanel.Get(), kPanelOpenX, duration));
    if (_ui.rectBackgroundCenter) add(Tween::DOAnchorPosY(_ui.rectBackgroundCenter.Get(), kCenterOpenY, duration));
    if (engine::RectTransform* status = _ui.rectTextMatchStatus.Get()) {
        // Set back to half size first, so the status text grows again on each battle instead of
        // resting at 1.
        status->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1.f));
        add(Tween::DOScale(status, engine::Vector3(1.f), duration));
    }
    sequence.SetEase(engine::Ease::Linear);
}

void UITopHudAnimation::PlayWaiting() {
    using engine::Tween;
    Restart();
    auto add = [&](engine::TweenHandle t) { sequence.Join(t.SetEase(engine::Ease::Linear)); };
    if (_ui.rectLeftPanel) add(Tween::DOAnchorPosX(_ui.rectLeftPanel.Get(), 0.f, duration));
    if (_ui.rectRightPanel) add(Tween::DOAnchorPosX(_ui.rectRightPanel.Get(), 0.f, duration));
    // The centre closes in its own fixed time, while the side panels follow duration.
    if (_ui.rectBackgroundCenter) add(Tween::DOAnchorPosY(_ui.rectBackgroundCenter.Get(), 0.f, kCenterCloseTime));
    sequence.SetEase(engine::Ease::Linear);
}

void UITopHudAnimation::StartCountReady(int count) {
    _countdown.Kill();
    if (!_ui.panelReady) return;
    _ui.panelReady->SetActive(true);
    engine::Ref<UITopHudAnimation> self = this;
    _countdown = engine::Tween::NewSequence();
    _countdown.SetTarget(this);
    // Each pass queues a number and a one-second wait: a count of 3 shows 2, 1, 0 and hides the
    // panel after 3 seconds. A count of 0 queues only the hiding.
    for (int i = count; i >= 1; --i) {
        _countdown.AppendCallback([self, i] {
            if (self && self->_ui.textCount) self->_ui.textCount->SetText(std::to_string(i - 1));
        });
        _countdown.AppendInterval(1.f);
    }
    _countdown.AppendCallback([self] {
        if (self && self->_ui.panelReady) self->_ui.panelReady->SetActive(false);
    });
}
