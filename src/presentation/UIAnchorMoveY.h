#pragma once
#include "presentation/UIAnchorMove.h"

/// Slides its element along y between m_anchorPosY (shown) and m_anchorPosHideY (hidden).
class UIAnchorMoveY : public UIAnchorMove {
public:
    UIAnchorMoveY() : UIAnchorMove(Axis::Y) {}
    float m_anchorPosY = 0.f;
    float m_anchorPosHideY = 0.f;

protected:
    float ShownValue() const override { return m_anchorPosY; }
    float HiddenValue() const override { return m_anchorPosHideY; }
};
