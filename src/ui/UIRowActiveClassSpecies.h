#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroType.h"

class HeroConfig;

/// One row of the trait panel: the trait's badge, name and description, and a portrait of every
/// hero type of the trait, dimmed unless that type stands on the board.
class UIRowActiveClassSpecies : public engine::Behaviour {
public:
    static constexpr float kDimmed = 0.5f;

    struct Layout {
        engine::Ref<engine::Image> m_icon;
        engine::Ref<engine::Text> m_name, m_description, m_glyph;
        engine::Prefab portrait;
        engine::Ref<engine::Transform> portraitParent;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    void SetIcon(engine::SpritePtr icon, const char* glyph);
    void SetName(const std::string& name);
    void SetDescription(const std::string& description);

    /// Orders by rank, highest first (an exchange sort that keeps equal ranks in place).
    static void SortByRank(std::vector<HeroConfig*>& heroes);
    void CreateListHeroIcon(std::vector<HeroConfig*> heroes);
    void SetHeroActive(HeroType type);
    void Clear();

    /// Portrait types in the order shown.
    const std::vector<HeroType>& Order() const { return _order; }
    /// Opacity of a type's portrait, or -1 without one.
    float PortraitAlpha(HeroType type) const;

private:
    Layout _ui;
    std::map<HeroType, engine::Ref<engine::Image>> m_listHeroImage;
    std::vector<HeroType> _order;
};
