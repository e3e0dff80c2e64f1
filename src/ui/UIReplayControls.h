#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The bar shown while a replay plays: pause, speed, next round and close. The replay player
/// hands the watching player's taps to its buttons (they reach nothing else); this keeps the
/// bar shown exactly while a replay plays and its captions current, and shows every other
/// button of the match unavailable meanwhile (the recorded taps still work them).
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
    /// Dims the match's buttons while a replay plays, new ones included; undims them after.
    void DimMatchButtons(bool playing);
    Layout _ui;
    std::vector<engine::Ref<engine::Button>> _dimmed;
};
