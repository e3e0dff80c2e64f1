#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "frontend/MapDataSelection.h"

namespace engine {
class CarouselView;
class GameObject;
}  // namespace engine

/// The menu's carousel of maps over the engine's carousel (the scroller). It keeps the selected
/// map and the two callbacks; cells are built from cellPrefab and carry a CellMapSelection.
class MapSelectionScrollView : public engine::Behaviour {
public:
    /// What the cells share: the selected index and the cell-click callback.
    struct Context {
        int SelectedIndex = 0;
        std::function<void(int)> OnCellClicked;
    };

    engine::Ref<engine::CarouselView> scroller;
    engine::Prefab cellPrefab;

    void UpdateData(const std::vector<MapDataSelection>& items);
    /// Ignored outside the list; otherwise selects the cell and calls the click callback.
    void SelectCell(int index);
    /// A new selection refreshes the cells, reports it, and brings the carousel to it.
    void UpdateSelection(int index);
    void SelectNextCell();
    void SelectPrevCell();
    void OnSelectionChanged(std::function<void(int)> callback) { onSelectionChanged = std::move(callback); }
    void OnCellClicked(std::function<void(int)> callback) { onCellClicked = std::move(callback); }

    int SelectedIndex() const { return _context.SelectedIndex; }
    const std::vector<MapDataSelection>& Items() const { return _items; }
    Context& context() { return _context; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::GameObject* MakeCell(engine::Transform* parent);
    void Refresh();

    std::vector<MapDataSelection> _items;
    Context _context;
    std::function<void(int)> onSelectionChanged;
    std::function<void(int)> onCellClicked;
    bool _wired = false;
};
