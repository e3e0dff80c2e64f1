#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

/// An interface area that reports a click to whoever set onClick (the game sets none).
class TouchPanel : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    std::function<void()> onClick;
    void OnPointerClick(engine::PointerEventData& e) override;
};
