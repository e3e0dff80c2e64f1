#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One entry of the hit point panel: a name, the hit points as a number and as a fill.
class UIPlayerInfo : public engine::Behaviour {
public:
    struct Layout {
        engine::Ref<engine::Text> textName, hpPercent;
        engine::Ref<engine::Image> avatar, imagePercent;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }
    void ShowHp(int hp);
    float MyHp() const { return myHp; }
    int TotalHP = 50;

private:
    Layout _ui;
    float myHp = 0.f;
};
