#pragma once
#include <optional>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "frontend/MapDataSelection.h"
#include "ui/UIBase.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
class CellLevelSelection;
class UITextNotification;
class UIMenu;
class UIStartOverPopup;

/// The level screen of one map: its picture, title and description and one cell per level.
/// Levels open one after another; choosing an open level starts its match.
class UISelectLevel : public UIBase {
public:
    engine::Prefab m_cellPrefab;
    engine::Ref<engine::GameObject> m_containerCell;
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<UITextNotification> m_notify;
    engine::Ref<engine::Image> m_iconChapter;
    engine::Ref<engine::Text> m_chapterTitle;
    engine::Ref<engine::Text> m_chapterDescription;
    std::optional<MapDataSelection> m_chapterData;
    std::vector<engine::Ref<CellLevelSelection>> m_cells;
    engine::Ref<UIMenu> m_uiMenu;
    /// Asks before a level starts over a saved match (none: it starts).
    engine::Ref<UIStartOverPopup> m_startOver;

    // Grid of the cells in the container (canvas units).
    int m_columns = 5;
    engine::Vector2 m_cellSpacing{168.f, 236.f};

    /// Shows a map; the same map again keeps its cells as they are.
    void UpdateChapterInfo(const MapDataSelection& chapter);
    void SpawnLevel(const LevelDataSelectionConfig* levels);
    void SelectCell(int index);
    void Show();
    void Hide();
    void OnNextChapter();
    void OnPrevChapter();
    void OnSelectionChanged(int index);

    bool IsOpen() const;
    const std::vector<engine::Ref<CellLevelSelection>>& Cells() const { return m_cells; }

protected:
    void Start() override;

private:
    /// A cell of a level with a stored replay gets a button that plays its newest one.
    void AddReplayButton(engine::GameObject* cell, int index);
    void StartLevel(int index);
    UIMenu* Menu();
    void FadeTo(float alpha, bool deactivateAtEnd);
};
