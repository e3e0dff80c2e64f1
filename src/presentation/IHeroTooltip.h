#pragma once
#include <string>

#include "engine/render/Sprite.h"

/// What a tooltip icon asks of the hero tooltip it opens. The tooltip component implements it.
class IHeroTooltip {
public:
    virtual ~IHeroTooltip() = default;
    virtual void Show(const std::string& name, const std::string& description, const engine::SpritePtr& imageInfo) = 0;
    virtual void Hide() = 0;
};
