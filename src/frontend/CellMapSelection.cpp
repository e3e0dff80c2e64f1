#include "frontend/CellMapSelection.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MapDataSelection.h"

void CellMapSelection::UpdateContent(const MapDataSelection& map, bool selected) {
    if (m_icon) m_icon->SetSprite(engine::SpriteAtlas::Get(map.Icon()));
    if (m_textTitle) m_textTitle->SetText(map.Title());
    if (m_description) m_description->SetText(map.Description());
    // The colour only; the alpha belongs to the position's look.
    if (image) {
        float a = image->alpha();
        image->SetColor(selected ? engine::Color::FromBytes(0, 255, 255, 0) : engine::Color::FromBytes(255, 255, 255, 0));
        image->SetAlpha(a);
    }
}

void CellMapSelection::UpdatePosition(float position) {
    currentPosition = position;
    // Our "scroll" look: the glow and the description belong to the cell in the middle.
    float nearness = std::clamp(1.f - std::fabs(position - 0.5f) * 6.f, 0.f, 1.f);
    if (image) image->SetAlpha(0.75f * nearness);
    if (m_description) m_description->SetAlpha(nearness);
}
