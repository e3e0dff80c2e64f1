#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A horizontal carousel: cells along a scroll position measured in cells (position p puts
/// cell p in the middle). Each cell gets a normalised place in the view, 0.5 for the middle,
/// one cellInterval further per cell; by default cells are laid out across the view and shrink
/// and fade toward the sides, or the game gives them their look through onCellPosition.
/// Dragging scrolls; letting go snaps to the nearest cell (with a flick carrying it on) and
/// selects it. Animations run on real time, so a paused game still scrolls.
class CarouselView : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float kSnapDuration = 0.35f;

    /// Builds one cell under the given parent.
    using CellFactory = std::function<GameObject*(Transform* parent)>;

    UIEvent<float> onScrollPosition;
    UIEvent<int> onSelectionChanged;
    UIEvent<int> onCellClicked;
    /// (cell, index, normalised place 0..1): every time a cell moves.
    UIEvent<GameObject*, int, float> onCellPosition;
    /// (cell, index, selected): when a cell needs its content (creation, selection change).
    UIEvent<GameObject*, int, bool> onCellContent;

    void SetCellFactory(CellFactory f) { _factory = std::move(f); }
    /// Console names of the cells' buttons: prefix + index from 1 ("menu.map." gives menu.map.1).
    void SetCellConsolePrefix(const std::string& p) { _consolePrefix = p; }
    /// Share of the view between neighbouring cells (0.25 by default).
    float cellInterval() const { return _interval; }
    void SetCellInterval(float v) { _interval = v > 0.01f ? v : 0.01f; }
    /// Default placement and shrink of cells; off when the game places them itself.
    void SetDefaultLayout(bool on) { _defaultLayout = on; }

    /// Rebuilds the cells for `count` items (calls the factory once per item).
    void SetTotalCount(int count);
    int totalCount() const { return static_cast<int>(_cells.size()); }
    GameObject* GetCell(int index) const;

    int selectedIndex() const { return _selected; }
    /// Selects a cell and reports it to onSelectionChanged even when it was already selected,
    /// then scrolls to it, over kSnapDuration with an out-cubic curve when animated. An index
    /// outside the list is ignored.
    void SelectCell(int index, bool animate = true);
    void SelectNextCell() { SelectCell(_selected + 1); }
    void SelectPrevCell() { SelectCell(_selected - 1); }
    /// Runs the cell-click callbacks for a cell (its button does this).
    void ClickCell(int index);
    /// Re-sends every cell's content (selection marks).
    void RefreshCells();

    float scrollPosition() const { return _position; }
    /// Moves at once (clamped to the cells), stopping any animation.
    void SetScrollPosition(float p);
    /// Animates to a position over `duration` seconds of real time (out-cubic).
    void ScrollTo(float p, float duration);
    bool isScrolling() const { return _animating; }
    /// Normalised place of a cell for the current scroll position.
    float CellPlace(int index) const { return 0.5f + (static_cast<float>(index) - _position) * _interval; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void Update() override;

private:
    void Place(float p);
    void LayoutCells();
    float ViewWidth() const;
    /// Selection change from a snap: reported only when it changes.
    void SnapSelect(int index);

    CellFactory _factory;
    std::string _consolePrefix;
    std::vector<Ref<GameObject>> _cells;
    float _interval = 0.25f;
    bool _defaultLayout = true;
    float _position = 0.f;
    int _selected = 0;
    bool _animating = false;
    float _from = 0.f, _to = 0.f, _elapsed = 0.f, _duration = kSnapDuration;
    float _velocity = 0.f;  // cells per second while dragging
};

}  // namespace engine
