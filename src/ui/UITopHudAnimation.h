#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

/// The top bar's phase animations: the side panels part for the battle and close for the
/// waiting pause, and the ready countdown counts down one number a second.
class UITopHudAnimation : public engine::Behaviour {
public:
    struct Layout {
        engine::Ref<engine::RectTransform> rectLeftPanel, rectRightPanel, rectBackgroundCenter, rectTextMatchStatus;
        engine::Ref<engine::GameObject> panelReady;
        engine::Ref<engine::Text> textCount;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    static constexpr float kPanelOpenX = 200.f;
    static constexpr float kCenterOpenY = 80.f;
    static constexpr float kCenterCloseTime = 0.5f;

    void PlayBattle();
    void PlayWaiting();
    /// Shows the ready panel with count - 1 down to 0, one second each, then hides it.
    void StartCountReady(int count);

    float duration = 1.f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Restart();
    engine::Sequence sequence;
    engine::Sequence _countdown;
    Layout _ui;
};
