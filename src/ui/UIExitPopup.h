/*
 * Opens and closes the leave question through one shared fade, with No being a plain Hide.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIBase.h"

/// "Leave the match?": pauses the match while open; Yes goes back to the menu.
class UIExitPopup : public UIBase {
public:
    void SetLayout(engine::CanvasGroup* group, engine::GameObject* root) {
        canvasGroup = group;
        this->root = root;
    }
    void Show();
    void Hide();
    void OnYesButton();
    void OnNoButton() { Hide(); }
    bool IsShowing() const { return _isShowing; }

    // Seconds for the fade in and for the fade out.
    float duration = 0.3f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> root;
    // Show and Hide kill this before starting the next fade, so two never pull at the opacity.
    engine::TweenHandle _fade;
    // Turns false as Hide begins, while the popup may still be fading out.
    bool _isShowing = false;
};
