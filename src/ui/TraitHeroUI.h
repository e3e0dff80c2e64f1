#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// What a species icon and a class icon of the trait bar share: the badge, the count and the
/// two moving borders shown while the trait is active.
class TraitHeroUI : public engine::Behaviour {
public:
    struct Layout {
        engine::Ref<engine::Image> avatar;
        engine::Ref<engine::Text> count, glyph;
        engine::Ref<engine::GameObject> effectMoveAround1, effectMoveAround2;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }
    const std::string& CountText() const { return _countText; }
    bool BordersShown() const { return _ui.effectMoveAround1 && _ui.effectMoveAround1->activeSelf(); }

protected:
    /// Applies a trait record: hidden when absent, else the badge and its coloured count.
    void Apply(bool has, bool active, engine::SpritePtr icon, const char* glyph, const std::string& countText);
    /// The trait's description in the scene's tooltip, next to this icon.
    void ShowTooltip(const std::string& info);

private:
    Layout _ui;
    std::string _countText;
};
