#pragma once
#include <memory>

#include "engine/core/Prefab.h"

class UIScaleHeroConfig;

/// Builds the hero library scene "HeroInfomation": a camera on the model holder, the hero list,
/// the filters, the details panels and the level buttons.
class HeroInfomationScene {
public:
    static constexpr const char* kName = "HeroInfomation";
    static void Register();
    static void Build();
    /// One list cell (a CellHeroInfo).
    static engine::Prefab HeroCell();
    /// The big and the flying heroes need their own size and height on the stand.
    static std::shared_ptr<const UIScaleHeroConfig> ScaleTable();
};
