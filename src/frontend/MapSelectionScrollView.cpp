/*
 * Keeps the selected map in step with the engine's carousel. A cell press goes through the context
 * callback to SelectCell, then UpdateSelection, which stores the index, refreshes the carousel and
 * reports the change. A selection made in the carousel itself enters at UpdateSelection, so it
 * does not count as a click. Awake installs cell creation and content before Start adds the
 * position and selection listeners.
 */
#include "frontend/MapSelectionScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CarouselView.h"
#include "frontend/CellMapSelection.h"

void MapSelectionScrollView::Awake() {
    if (!scroller) scroller = GetComponent<engine::CarouselView>();
    _context.OnCellClicked = [this](int index) { SelectCell(index); };
    if (engine::CarouselView* view = scroller.Get()) {
        view->SetCellFactory([this](engine::Transform* parent) { return MakeCell(parent); });
        // The engine's carousel wires each cell's button; a press goes to the shared callback.
        view->onCellClicked.AddListener(this, [this](int index) {
            if (_context.OnCellClicked) _context.OnCellClicked(index);
        });
        view->onCellContent.AddListener(this, [this](engine::GameObject* cell, int index, bool) {
            CellMapSelection* c = cell->GetComponent<CellMapSelection>();
            // The selected flag comes from this class's own index, not from the carousel's
            // argument, which is ignored.
            if (c && index >= 0 && index < static_cast<int>(_items.size())) c->UpdateContent(_items[index], index == SelectedIndex());
        });
    }
}

void MapSelectionScrollView::Start() {
    engine::CarouselView* view = scroller.Get();
    // The flag keeps a repeated Start from adding the listeners twice.
    if (!view || _wired) return;
    _wired = true;
    view->onCellPosition.AddListener(this, [](engine::GameObject* cell, int, float place) {
        if (CellMapSelection* c = cell->GetComponent<CellMapSelection>()) c->UpdatePosition(place);
    });
    view->onSelectionChanged.AddListener(this, [this](int index) { UpdateSelection(index); });
}

engine::GameObject* MapSelectionScrollView::MakeCell(engine::Transform* parent) {
    if (!cellPrefab) return engine::GameObject::CreateUI("Cell", parent);
    engine::GameObject* cell = engine::GameObject::Instantiate(cellPrefab, parent);
    return cell ? cell : engine::GameObject::CreateUI("Cell", parent);
}

void MapSelectionScrollView::UpdateData(const std::vector<MapDataSelection>& items) {
    // The items are stored before the count is passed on, because the content listener reads them
    // by index.
    _items = items;
    // With index 4 and a new list of three maps the selection falls back to 0; onSelectionChanged
    // is not called for this.
    if (_context.SelectedIndex >= static_cast<int>(_items.size())) _context.SelectedIndex = 0;
    if (engine::CarouselView* view = scroller.Get()) view->SetTotalCount(static_cast<int>(_items.size()));
}

void MapSelectionScrollView::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    engine::Log::Info("Index selected:{}", index);
    UpdateSelection(index);
    // Runs even when the cell was already selected, so pressing the current map still counts as a
    // click.
    if (onCellClicked) onCellClicked(index);
}

void MapSelectionScrollView::UpdateSelection(int index) {
    if (index == _context.SelectedIndex) return;
    // The index must be stored before Refresh: moving the carousel can raise its selection event,
    // which comes back here and stops at the equality test above.
    _context.SelectedIndex = index;
    Refresh();
    if (onSelectionChanged) onSelectionChanged(index);
}

void MapSelectionScrollView::Refresh() {
    engine::CarouselView* view = scroller.Get();
    if (!view) return;
    // Bring the carousel along, so the menu shows the map chosen elsewhere (the level screen's arrows).
    if (view->selectedIndex() != _context.SelectedIndex) view->SelectCell(_context.SelectedIndex);
    view->RefreshCells();
}

void MapSelectionScrollView::SelectNextCell() {
    engine::Log::Info("SelectNextCell");
    // There is no wrap-around: with three maps and index 2, SelectCell receives 3 and ignores it.
    SelectCell(_context.SelectedIndex + 1);
}

void MapSelectionScrollView::SelectPrevCell() { SelectCell(_context.SelectedIndex - 1); }
