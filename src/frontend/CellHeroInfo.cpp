/*
 * Fills and fades the hero cells of a carousel. Bind connects three carousel events: a click
 * selects the cell, a content event looks the hero up by index and fills the cell, and a position
 * event fades the "Class Species" line by its distance from the middle.
 */
#include "frontend/CellHeroInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UiBuilder.h"
#include "heroes/HeroConfig.h"

void CellHeroInfo::UpdateContent(const HeroConfig& config, bool selected) {
    if (m_heroName) m_heroName->SetText(config.HeroName());
    if (m_classSpecsName)
        m_classSpecsName->SetText(DisplayName(config.Class()) + " " + DisplayName(config.Species()));
    if (m_icon && !config.Icon().empty() && engine::SpriteAtlas::Has(config.Icon()))
        m_icon->SetSprite(engine::SpriteAtlas::Get(config.Icon()));
    if (m_backgroundStatus) m_backgroundStatus->SetColor(selected ? UiBuilder::kAction : UiBuilder::kPanelLight);
}

void CellHeroInfo::UpdatePosition(float position) {
    currentPosition = position;
    // Falls from 1 at the middle to 0 a third of the carousel away. Position 0.3 gives 1 - 0.2 * 3
    // = 0.4, so the line's alpha is 0.64; it never drops below 0.4.
    float nearness = std::clamp(1.f - std::fabs(position - 0.5f) * 3.f, 0.f, 1.f);
    if (m_classSpecsName) m_classSpecsName->SetAlpha(0.4f + 0.6f * nearness);
}

void CellHeroInfo::Bind(engine::CarouselView* view, const engine::Object* owner, std::function<const HeroConfig*(int)> at) {
    if (!view) return;
    engine::Ref<engine::CarouselView> ref = view;
    view->onCellClicked.AddListener(owner, [ref](int index) {
        if (engine::CarouselView* v = ref.Get()) v->SelectCell(index);
    });
    view->onCellContent.AddListener(owner, [at = std::move(at)](engine::GameObject* cell, int index, bool selected) {
        CellHeroInfo* c = cell->GetComponent<CellHeroInfo>();
        // A null hero or a cell without this component leaves the cell as it was.
        const HeroConfig* config = at(index);
        if (c && config) c->UpdateContent(*config, selected);
    });
    view->onCellPosition.AddListener(owner, [](engine::GameObject* cell, int, float place) {
        if (CellHeroInfo* c = cell->GetComponent<CellHeroInfo>()) c->UpdatePosition(place);
    });
}
