#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"

/// Base of the generic popups made from a template (settings). The first child is the visible
/// panel; the show transition scales it in and fades a dimming background in behind it, on real
/// time. Playing the transition backwards closes the popup and removes it.
class Popup : public engine::Behaviour {
public:
    std::function<void()> OnShow;
    std::function<void()> OnClosed;

    /// Builds and plays the show transition; its creator calls it right after creating it.
    virtual void InitPopup();
    virtual void InitTransitionTween();
    /// Plays the transition backwards, which closes the popup.
    virtual void OnClickPopupBackground();
    virtual void OnPopupShow();
    virtual void OnPopupClosed();

    void SetBackgroundAlpha(float alpha) { _backgroundAlpha = alpha; }
    const engine::Sequence& TransitionSequence() const { return _transitionSequence; }

protected:
    void OnDestroy() override;
    /// Half size now, back to full over the scale duration with an overshoot.
    engine::TweenHandle ScalePopup(engine::Transform* panel);
    /// The "BG" catcher behind the panel, faded to alpha; a tap on it does nothing.
    engine::TweenHandle FadeBackground(engine::Transform* parent, float alpha, std::function<void()> callback);

    float _backgroundAlpha = 0.6f;
    engine::Sequence _transitionSequence;
};
