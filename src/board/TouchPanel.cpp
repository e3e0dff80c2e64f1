/*
 * Forwards a pointer click to onClick, if one is set.
 */
#include "board/TouchPanel.h"

void TouchPanel::OnPointerClick(engine::PointerEventData&) {
    if (onClick) onClick();
}
