#include "ui/TraitIconGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "presentation/SceneObjectHelper.h"

namespace {
constexpr float kGap = 8.f;  // units kept between the last icon and the panel
}  // namespace

void TraitIconGroup::Awake() {
    if (_withSpecies && SpeciesHeroUI::GetPrefab())
        for (int i = 0; i < static_cast<int>(SpeciesHero::Count); ++i)
            if (engine::GameObject* go = SceneObjectHelper::CreateUI(SpeciesHeroUI::GetPrefab(), transform()))
                if (auto* icon = go->GetComponent<SpeciesHeroUI>()) {
                    icon->Construct(static_cast<SpeciesHero>(i));
                    _species.emplace_back(icon);
                }
    if (_withClasses && ClassHeroUI::GetPrefab())
        for (int i = 0; i < static_cast<int>(ClassHero::Count); ++i)
            if (engine::GameObject* go = SceneObjectHelper::CreateUI(ClassHeroUI::GetPrefab(), transform()))
                if (auto* icon = go->GetComponent<ClassHeroUI>()) {
                    icon->Construct(static_cast<ClassHero>(i));
                    _classes.emplace_back(icon);
                }
}

int TraitIconGroup::RowsAbovePanel() const {
    engine::RectTransform* own = gameObject()->rectTransform();
    if (!own) return 0;
    // All in screen pixels: the panels may lie on other canvases. The lowest height an icon may
    // reach: the screen's bottom edge at least (a shut shop has slid below it).
    float line = 0.f;
    const engine::Rect bar = own->WorldRect();
    if (engine::RectTransform* panel = _above.Get(); panel && panel->gameObject()->activeInHierarchy())
        line = std::max(line, panel->WorldRect().yMax());
    // A popup counts while it covers the bar: slid out to the side, it leaves it alone.
    if (engine::RectTransform* popup = _under.Get(); popup && popup->gameObject()->activeInHierarchy()) {
        const engine::Rect over = popup->WorldRect();
        if (over.xMax() > bar.xMin() && over.xMin() < bar.xMax() && over.yMin() < bar.yMax()) line = std::max(line, over.yMin());
    }
    const float unit = std::fabs(own->WorldScale().y);
    if (unit <= 0.f) return 0;
    const engine::Transform* self = transform();
    float icon = 0.f;
    for (int i = 0; i < self->childCount() && icon <= 0.f; ++i)
        if (engine::GameObject* child = self->GetChild(i)->gameObject(); child->activeSelf() && child->rectTransform())
            icon = child->rectTransform()->rect().height;
    const float room = (bar.yMax() - line) / unit - kGap;
    return std::max(1, static_cast<int>(std::floor((room - icon) / spacing)) + 1);
}

void TraitIconGroup::LateUpdate() {
    const engine::Transform* self = transform();
    // The icons move only when what decides their places changed; most frames nothing did.
    Placing now;
    now.rows = RowsAbovePanel();
    now.left = _follow ? static_cast<float>(_follow->Columns() - 1) * spacing : 0.f;
    now.spacing = spacing;
    now.children = self->childCount();
    for (int i = 0; i < now.children && i < 64; ++i)
        if (self->GetChild(i)->gameObject()->activeSelf()) now.shown |= uint64_t{1} << i;
    if (now.children <= 64 && now == _placed) return;
    int shown = 0;
    for (int i = 0; i < now.children; ++i) {
        engine::GameObject* child = self->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        const int column = now.rows > 0 ? shown / now.rows : 0, row = now.rows > 0 ? shown % now.rows : shown;
        if (engine::RectTransform* rect = child->rectTransform())
            rect->anchoredPosition = {now.left + static_cast<float>(column) * spacing, -static_cast<float>(row) * spacing};
        ++shown;
    }
    _columns = now.rows > 0 && shown > 0 ? (shown + now.rows - 1) / now.rows : 1;
    _placed = now;
}
