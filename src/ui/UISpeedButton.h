#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// The top bar's speed button: a click cycles 1×, 2×, 4×; the caption follows the speed in
/// effect, however it was changed (button, hotkey, console, replay controls).
class UISpeedButton : public engine::Behaviour {
public:
    void SetCaption(engine::Text* caption) { _caption = caption; }
    void OnClicked();

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    engine::Ref<engine::Text> _caption;
    int _shown = 0;
};
