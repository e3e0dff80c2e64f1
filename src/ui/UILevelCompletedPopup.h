#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/UIAnchorMoveX.h"
#include "presentation/UIAnchorMoveY.h"
#include "presentation/UIFade.h"

/// The level-completed popup, made once per won level: pays the level's rewards into the
/// wallet, records the level as passed, and counts the rewards up on real time.
class UILevelCompletedPopup : public engine::Behaviour {
public:
    struct Layout {
        engine::Ref<engine::Text> m_textCoin, m_textCash;
        engine::Ref<engine::Image> m_iconLevel;
        /// The dimmed backdrop fades in and out (its dim level is its parent group's opacity).
        engine::Ref<UIFade> m_background;
        engine::Ref<UIAnchorMoveX> m_levelImage, m_titleImage, m_rewardImage;
        engine::Ref<UIAnchorMoveY> m_coinGo, m_cashGo, m_okGo, m_replayGo;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    static constexpr float kSlideTime = 0.4f;
    static constexpr float kCountDelay = 0.7f;
    static constexpr float kCountTime = 0.5f;
    static constexpr float kLeaveDelay = 0.5f;

    void Show();
    void Hide();
    int RewardCoin() const { return _rewardCoin; }
    int RewardCash() const { return _rewardCash; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Move(bool show);
    std::vector<UIAnchorMove*> Slides() const;
    Layout _ui;
    bool _shown = false;
    bool _leaving = false;
    int _rewardCoin = 0;
    int _rewardCash = 0;
};
