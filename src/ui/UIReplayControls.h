#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// The bar shown while a replay plays: pause, speed, next round and close. Its buttons are
/// worked by the replay player (the watching player's taps reach nothing else); this keeps the
/// bar shown exactly while a replay plays and its captions current.
class UIReplayControls : public engine::Behaviour {
public:
    struct Layout {
        engine::Ref<engine::GameObject> bar;
        engine::Ref<engine::Text> pauseCaption, speedCaption, status;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

protected:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    Layout _ui;
};
