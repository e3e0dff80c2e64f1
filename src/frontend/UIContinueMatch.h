#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// The main menu's offer to continue the saved match ("Continue — Zelphy level 3, round 7").
/// Shown only while a readable save exists; a click rebuilds that match.
class UIContinueMatch : public engine::Behaviour {
public:
    void SetCaption(engine::Text* caption) { _caption = caption; }
    void OnClicked();

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> _caption;
};
