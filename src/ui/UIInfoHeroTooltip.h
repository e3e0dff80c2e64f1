/*
 * Puts a hero tooltip behind the IHeroTooltip interface by switching its own object on and off.
 * SetLayout has to come before Show, which skips parts that are not set.
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/IHeroTooltip.h"

/// The small tooltip of the icon buttons (sell popup, hero library): name, picture, description.
class UIInfoHeroTooltip : public engine::Behaviour, public IHeroTooltip {
public:
    struct Layout {
        engine::Ref<engine::Text> textName, textDescription;
        engine::Ref<engine::Image> imageInfo, background;
    };
    // Takes the layout by value and moves it in.
    void SetLayout(Layout layout) { _ui = std::move(layout); }
    void Show(const std::string& name, const std::string& description, const engine::SpritePtr& imageInfo) override;
    // The old texts and picture stay until the next Show overwrites them.
    void Hide() override { gameObject()->SetActive(false); }

private:
    Layout _ui;
};
