/*
 * Each refresh compares the speed in effect with the one shown and writes the caption only on a
 * change.
 */
#include "ui/UISpeedButton.h"

#include "match/BattleSpeed.h"

void UISpeedButton::OnClicked() {
    BattleSpeed::Cycle();
    Refresh();
}

void UISpeedButton::Refresh() {
    int speed = BattleSpeed::Current();
    if (speed == _shown) return;
    _shown = speed;
    if (engine::Text* text = _caption.Get()) text->SetText(BattleSpeed::Text(speed));
}
