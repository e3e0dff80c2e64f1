/*
 * Keeps a row of cells and one scroll position, and derives each cell's place from that position.
 * Drags, animation steps and direct sets all go through Place, which clamps the position, lays the
 * cells out and then reports a change. The selection is held apart from the position: SelectCell
 * and the end of a drag set both, while a plain scroll leaves the selection alone. Update advances
 * the single animation, which a new drag or a direct set cancels.
 */
#include "engine/ui/CarouselView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
float OutCubic(float t) {
    float u = 1.f - Mathf::Clamp01(t);
    // Halfway through the time, 1 - 0.5 cubed gives 0.875 of the distance, so the motion starts
    // fast and settles slowly.
    return 1.f - u * u * u;
}
}  // namespace

void CarouselView::SetTotalCount(int count) {
    for (auto& c : _cells)
        if (c) Object::Destroy(c.Get());
    _cells.clear();
    count = std::max(0, count);
    for (int i = 0; i < count; ++i) {
        GameObject* cell = _factory ? _factory(transform()) : GameObject::CreateUI("Cell", transform());
        if (!cell) continue;
        if (cell->transform()->parent() != transform()) cell->transform()->SetParent(transform(), false);
        _cells.push_back(cell);
        if (Button* b = cell->GetComponentInChildren<Button>(true)) {
            if (!_consolePrefix.empty()) b->SetConsoleName(_consolePrefix + std::to_string(i + 1));
            b->onClick.AddListener(this, [this, i] { ClickCell(i); });
        }
    }
    // The inner max keeps the upper bound at 0 for an empty list, because std::clamp needs a range
    // that is not reversed.
    _selected = std::clamp(_selected, 0, std::max(0, count - 1));
    // Written directly rather than through Place, so a shorter list can move the position without
    // onScrollPosition being invoked.
    _position = std::clamp(_position, 0.f, static_cast<float>(std::max(0, count - 1)));
    RefreshCells();
    LayoutCells();
}

GameObject* CarouselView::GetCell(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return nullptr;
    return _cells[static_cast<size_t>(index)].Get();
}

void CarouselView::SelectCell(int index, bool animate) {
    if (index < 0 || index >= totalCount()) return;
    _selected = index;
    RefreshCells();
    onSelectionChanged.Invoke(index);
    if (animate) ScrollTo(static_cast<float>(index), kSnapDuration);
    else SetScrollPosition(static_cast<float>(index));
}

void CarouselView::SnapSelect(int index) {
    if (index == _selected) return;
    _selected = index;
    RefreshCells();
    onSelectionChanged.Invoke(index);
}

void CarouselView::ClickCell(int index) {
    if (index < 0 || index >= totalCount()) return;
    onCellClicked.Invoke(index);
}

void CarouselView::RefreshCells() {
    for (int i = 0; i < totalCount(); ++i)
        if (GameObject* c = GetCell(i)) onCellContent.Invoke(c, i, i == _selected);
}

void CarouselView::SetScrollPosition(float p) {
    _animating = false;
    Place(p);
}

void CarouselView::ScrollTo(float p, float duration) {
    float maxPos = static_cast<float>(std::max(0, totalCount() - 1));
    // Starts from the current position, so a scroll begun during another one carries on from where
    // the cells are.
    _from = _position;
    _to = std::clamp(p, 0.f, maxPos);
    _elapsed = 0.f;
    // The floor keeps Update from dividing by zero.
    _duration = std::max(duration, 1e-4f);
    _animating = true;
}

void CarouselView::Place(float p) {
    float maxPos = static_cast<float>(std::max(0, totalCount() - 1));
    p = std::clamp(p, 0.f, maxPos);
    if (p == _position) {
        // The cells are laid out even when the position is unchanged, but listeners are not told.
        LayoutCells();
        return;
    }
    _position = p;
    LayoutCells();
    onScrollPosition.Invoke(_position);
}

float CarouselView::ViewWidth() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->rect().width : 0.f;
}

void CarouselView::LayoutCells() {
    float width = ViewWidth();
    for (int i = 0; i < totalCount(); ++i) {
        GameObject* cell = GetCell(i);
        if (!cell) continue;
        float place = CellPlace(i);
        if (_defaultLayout) {
            float off = std::fabs(place - 0.5f);
            // At the default interval of 0.25, a cell two steps from the middle has place 1.0 and
            // shows; three steps away it reaches 1.25 and is switched off.
            bool visible = place > -0.25f && place < 1.25f;
            if (cell->activeSelf() != visible) cell->SetActive(visible);
            if (auto* rt = dynamic_cast<RectTransform*>(cell->transform())) {
                rt->anchoredPosition.x = (place - 0.5f) * width;
                // One default step off the middle, off is 0.25, giving scale 0.825 and alpha 0.7.
                // The clamp stops both at 0.65 and 0.4 from the view's edge outwards.
                float s = 1.f - 0.35f * Mathf::Clamp01(off * 2.f);
                rt->SetLocalScale({s, s, 1.f});
            }
            CanvasGroup* g = cell->GetComponent<CanvasGroup>();
            if (!g) g = cell->AddComponent<CanvasGroup>();
            g->SetAlpha(1.f - 0.6f * Mathf::Clamp01(off * 2.f));
        }
        onCellPosition.Invoke(cell, i, place);
    }
}

void CarouselView::Update() {
    if (!_animating) return;
    _elapsed += Time::unscaledDeltaTime();
    float t = _elapsed / _duration;
    Place(_from + (_to - _from) * OutCubic(t));
    if (t >= 1.f) {
        _animating = false;
        Place(_to);
    }
}

void CarouselView::OnBeginDrag(PointerEventData&) {
    _animating = false;
    _velocity = 0.f;
}

void CarouselView::OnDrag(PointerEventData& e) {
    float cellPixels = ViewWidth() * _interval;
    // The pointer's delta is in screen pixels, so the width in canvas units is scaled to match.
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) cellPixels *= rt->WorldScale().x;
    if (cellPixels <= 0.f) return;
    float step = -e.delta.x / cellPixels;  // dragging left brings later cells in
    float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
    _velocity = _velocity * 0.5f + (step / dt) * 0.5f;
    Place(_position + step);
}

// The speed adds 0.12 seconds' worth of travel: at position 1.0 and 5 cells per second, 1.6 rounds
// to cell 2.
void CarouselView::OnEndDrag(PointerEventData&) {
    // A flick carries on a little before the snap.
    float target = std::round(_position + _velocity * 0.12f);
    int index = std::clamp(static_cast<int>(target), 0, std::max(0, totalCount() - 1));
    SnapSelect(index);
    // Runs even if the selection stayed the same, so a cell dragged slightly aside returns to the
    // middle.
    ScrollTo(static_cast<float>(index), kSnapDuration);
}

}  // namespace engine
