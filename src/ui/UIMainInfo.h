#pragma once
#include <array>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

/// The level popup: the player's level, the board limit, the shop odds of each rank and the
/// experience purchase. The crystal opens it; touches elsewhere, the shop and the ready phase close it.
class UIMainInfo : public UIBase {
public:
    struct Layout {
        engine::Ref<engine::Text> textLevel, textMaxUnit;
        std::array<engine::Ref<engine::Text>, 4> percentRank;
        engine::Ref<engine::Button> buyExpButton;
        engine::Ref<engine::RectTransform> rootPanel;
        engine::Ref<engine::CanvasGroup> canvasGroup;
        engine::Ref<engine::Transform> iconMainPlayer;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    static constexpr float kHiddenX = -500.f;
    static constexpr float kSpinDegrees = 90.f;
    static constexpr float kSpinTime = 2.f;

    void EventHandler_OnShowPopupMainInfo(bool isShow);
    void OnBuyExpClicked();
    void OnCloseClicked() { Hide(); }
    void Show();
    void Hide();
    /// Writes the level, board limit and odds of the current level row.
    void Fill();
    bool IsShowing() const { return _isShowing; }
    /// Level below the top and enough coins for one purchase.
    static bool CanBuyExp();

    float duration = 0.2f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateBuyButton();
    engine::Sequence sqAnim;
    engine::TweenHandle _spin;  // runs only while the popup shows
    Layout _ui;
    bool _isShowing = false;
    float _spinBase = 0.f;
    float _spinLast = 0.f;
};
