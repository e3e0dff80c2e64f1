#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// The full-screen rewarded video of the local test advert service: a title, the seconds left
/// and a Skip button offered once the skip time has passed. It counts real time, because the
/// match does not pause for an advert, and reports exactly one outcome per advert.
class UIAdvertPanel : public engine::Behaviour {
public:
    struct Layout {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> textCount;
        engine::Ref<engine::GameObject> buttonSkip;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    /// Shows an advert of `seconds`, skippable after `skipAfter`; a running one is replaced
    /// without a result.
    void Begin(float seconds, float skipAfter, std::function<void()> onFinished, std::function<void()> onSkipped);
    /// Hides the panel; an advert still running reports nothing.
    void End();
    /// The Skip button: refused until the skip time.
    void SkipClicked();

    bool IsShowing() const { return _showing; }
    float SecondsLeft() const { return _remaining; }
    bool Skippable() const { return _showing && _elapsed >= _skipAfter; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    /// Ends the advert and runs `outcome` (moved out first: it may start the next advert).
    void Report(std::function<void()>& outcome);

    Layout _ui;
    bool _showing = false;
    float _remaining = 0.f;
    float _elapsed = 0.f;
    float _skipAfter = 0.f;
    std::function<void()> _onFinished, _onSkipped;
};
