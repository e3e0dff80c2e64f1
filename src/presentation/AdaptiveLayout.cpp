#include "presentation/AdaptiveLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

using engine::Vector2;

void AdaptiveLayout::Add(engine::GameObject* piece, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
    engine::RectTransform* rect = piece ? piece->rectTransform() : nullptr;
    if (!rect) return;
    Piece p{engine::Ref<engine::RectTransform>(rect), {rect->anchorMin, rect->anchorMax, rect->anchoredPosition, rect->sizeDelta},
            {anchorMin, anchorMax, position, size}};
    // A piece added once the layout is compact is moved at once; what it had is its normal place.
    if (_compact) Put(*rect, p.compact);
    _pieces.push_back(p);
}

void AdaptiveLayout::Put(engine::RectTransform& rect, const Spot& spot) {
    rect.anchorMin = spot.anchorMin;
    rect.anchorMax = spot.anchorMax;
    rect.anchoredPosition = spot.position;
    rect.sizeDelta = spot.size;
}

void AdaptiveLayout::Refresh() {
    engine::Transform* top = transform();
    while (top->parent()) top = top->parent();
    engine::RectTransform* canvas = top->gameObject()->rectTransform();
    if (!canvas) return;
    // Whole units: the room of a screen does not flicker with rounding.
    const Vector2 size = canvas->rect().size();
    const Vector2 room{std::round(size.x), std::round(size.y)};
    if (room == _room) return;
    _room = room;
    const bool compact = room.x < _normalRoom.x || room.y < _normalRoom.y;
    if (compact != _compact) {
        _compact = compact;
        for (Piece& p : _pieces)
            if (p.rect) Put(*p.rect, compact ? p.compact : p.normal);
    }
    for (auto& f : _onChange) f(_compact, _room);
}
