#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The experience bar: its fill follows the experience toward the next level.
class UIExpProgressBar : public engine::Behaviour {
public:
    static constexpr float kFillTime = 0.2f;
    void SetFill(engine::Image* fill) { valueProgress = fill; }
    /// Where the player's level (from 1) is written; optional.
    void SetLevelText(engine::Text* text) { _levelText = text; }
    void EventHandler_OnExpUpdated(int currentExp, int totalExp, int level);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> valueProgress;
    engine::TweenHandle sqFillAmount;
    engine::Ref<engine::Text> _levelText;
};
