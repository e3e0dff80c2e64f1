#pragma once
#include "presentation/UIAnchorMove.h"

/// Slides its element along x between m_anchorPosX (shown) and m_anchorPosHideX (hidden).
class UIAnchorMoveX : public UIAnchorMove {
public:
    UIAnchorMoveX() : UIAnchorMove(Axis::X) {}
    float m_anchorPosX = 0.f;
    float m_anchorPosHideX = 0.f;

protected:
    float ShownValue() const override { return m_anchorPosX; }
    float HiddenValue() const override { return m_anchorPosHideX; }
};
