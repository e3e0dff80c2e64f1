/*
 * Writes hit points as a number and as a share of TotalHP, skipping the fill when that is 0.
 */
#include "ui/UIPlayerInfo.h"

void UIPlayerInfo::ShowHp(int hp) {
    myHp = static_cast<float>(hp);
    if (_ui.hpPercent) _ui.hpPercent->SetText(std::to_string(hp));
    if (_ui.imagePercent && TotalHP != 0) _ui.imagePercent->SetFillAmount(static_cast<float>(hp) / static_cast<float>(TotalHP));
}
