#include "ui/TraitIconGroup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "presentation/SceneObjectHelper.h"

namespace {
constexpr float kGap = 8.f;  // units kept between the last icon and the panel

// Where a panel stands on screen this frame, or nothing while it is off. Both groups of the bar
// ask about the same panel and popup every frame: one walk a frame serves them both.
std::optional<engine::Rect> ShownRect(const engine::Ref<engine::RectTransform>& of) {
    struct Seen {
        engine::Handle handle;
        int frame = -1;
        std::optional<engine::Rect> rect;
    };
    static Seen seen[2];
    engine::RectTransform* r = of.Get();
    if (!r || !r->gameObject()->activeInHierarchy()) return std::nullopt;
    const int frame = engine::Time::frameCount();
    for (Seen& s : seen)
        if (s.frame == frame && s.handle == of.GetHandle()) return s.rect;
    Seen& slot = seen[0].frame == frame ? seen[1] : seen[0];
    slot = {of.GetHandle(), frame, r->WorldRect()};
    return slot.rect;
}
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
    engine::Vector2 scale;
    const engine::Rect bar = own->WorldRect(scale);
    if (std::optional<engine::Rect> panel = ShownRect(_above)) line = std::max(line, panel->yMax());
    // A popup counts while it covers the bar: slid out to the side, it leaves it alone.
    if (std::optional<engine::Rect> over = ShownRect(_under))
        if (over->xMax() > bar.xMin() && over->xMin() < bar.xMax() && over->yMin() < bar.yMax()) line = std::max(line, over->yMin());
    const float unit = std::fabs(scale.y);
    if (unit <= 0.f) return 0;
    const engine::Transform* self = transform();
    float icon = 0.f;
    for (int i = 0; i < self->childCount() && icon <= 0.f; ++i)
        if (engine::GameObject* child = self->GetChild(i)->gameObject(); child->activeSelf() && child->rectTransform()) {
            // The icons share one template: its height, in the bar's own units, is read once.
            if (_iconHeight <= 0.f) _iconHeight = child->rectTransform()->rect().height;
            icon = _iconHeight;
        }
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
