#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

/// A tooltip text for an interface element that has nothing else to say about itself (a figure
/// of the top bar). Asked each time the tooltip opens, so it can read live values.
class TooltipSource : public engine::Behaviour {
public:
    void SetText(std::function<std::string()> text) { _text = std::move(text); }
    std::string Text() const { return _text ? _text() : std::string(); }

private:
    std::function<std::string()> _text;
};
