/*
 * Shows one map's levels as a grid of cells and starts the one chosen. UpdateChapterInfo stores
 * the map and has SpawnLevel rebuild the grid. A cell's click runs SelectCell, which turns away
 * locked levels, asks first when a saved match would be replaced, and then leaves the rest to
 * StartLevel. StartLevel writes the choice to GameManager::levelSelected and loads the match
 * scene. Show and Hide share FadeTo, and Hide also brings the menu back.
 */
#include "frontend/UISelectLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "frontend/CellLevelSelection.h"
#include "frontend/GamePrefs.h"
#include "frontend/MapSelectionScrollView.h"
#include "ui/UITextNotification.h"
#include "frontend/SceneLoader.h"
#include "frontend/UiBuilder.h"
#include "frontend/UIStartOverPopup.h"
#include "match/MatchSave.h"
#include "match/ReplayFile.h"
#include "match/ReplayPlayer.h"
#include "frontend/UIMenu.h"
#include "match/GameManager.h"
#include "services/PrimaryAnalytics.h"
#include "ui/UIInterface.h"

namespace {
constexpr float kFadeDuration = 0.5f;
}

void UISelectLevel::Start() {
    if (!m_uiMenu) m_uiMenu = UIInterface::Get<UIMenu>();
}

// Looks the menu up on first need and keeps it, so a menu that Start did not find can still be
// picked up later. May return null.
UIMenu* UISelectLevel::Menu() {
    if (!m_uiMenu) m_uiMenu = UIInterface::Get<UIMenu>();
    if (!m_uiMenu) m_uiMenu = engine::FindObjectOfType<UIMenu>();
    return m_uiMenu.Get();
}

// Goes by the root's active flag, not by alpha, so the screen still counts as open while it fades
// out.
bool UISelectLevel::IsOpen() const { return m_root && m_root->activeSelf(); }

void UISelectLevel::UpdateChapterInfo(const MapDataSelection& chapter) {
    if (m_chapterData && m_chapterData->Id() == chapter.Id()) return;
    // Stored before SpawnLevel runs, which reads the chapter's id from here for the progress and
    // the replays.
    m_chapterData = chapter;
    if (m_iconChapter) m_iconChapter->SetSprite(engine::SpriteAtlas::Get(chapter.Icon()));
    if (m_chapterTitle) m_chapterTitle->SetText(chapter.Title());
    if (m_chapterDescription) m_chapterDescription->SetText(chapter.Description());
    SpawnLevel(chapter.LevelConfig().get());
}

void UISelectLevel::SpawnLevel(const LevelDataSelectionConfig* levels) {
    const int progress = m_chapterData ? GamePrefs::GetCurrentLevelPassed(m_chapterData->Id()) : -1;
    // The old cells go before the checks below, so a map without levels leaves an empty grid and
    // not the previous map's cells.
    for (auto& cell : m_cells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    m_cells.clear();
    if (!levels || !m_containerCell || !m_cellPrefab) return;
    const auto& data = levels->Data();
    const int count = static_cast<int>(data.size());
    const int columns = m_columns > 0 ? m_columns : 1;
    // Width of the first row, used to centre the grid: 3 levels in 5 columns give 3, so they sit
    // at x -168, 0 and 168.
    const int rowsFirst = count < columns ? count : columns;
    for (int j = 0; j < count; ++j) {
        engine::GameObject* go = engine::GameObject::Instantiate(m_cellPrefab, m_containerCell->transform());
        CellLevelSelection* cell = go ? go->GetComponent<CellLevelSelection>() : nullptr;
        if (!cell) {
            if (go) engine::Object::Destroy(go);
            continue;
        }
        go->SetActive(true);
        if (auto* rt = go->rectTransform()) {
            // Rows of m_columns, centred in the container, top row first.
            int col = j % columns, row = j / columns;
            // With 5 columns and 168 by 236 spacing, j = 6 is column 1, row 1: x = (1 - 2) * 168 =
            // -168, y = -236. A short last row keeps the first row's columns and is not centred by
            // itself.
            rt->anchoredPosition = {(static_cast<float>(col) - static_cast<float>(rowsFirst - 1) * 0.5f) * m_cellSpacing.x,
                                    -static_cast<float>(row) * m_cellSpacing.y};
        }
        if (cell->button) {
            // Names count from 1 and indices from 0: the cell named "levels.level.1" calls
            // SelectCell(0).
            cell->button->SetConsoleName("levels.level." + std::to_string(j + 1));
            cell->button->onClick.AddListener(this, [this, j] { SelectCell(j); });
        }
        cell->SetStatus(CellLevelSelection::StatusFor(j, progress));
        cell->SetData(data[static_cast<size_t>(j)], j);
        AddReplayButton(go, j);
        m_cells.emplace_back(cell);
    }
}

void UISelectLevel::AddReplayButton(engine::GameObject* cell, int index) {
    std::optional<std::filesystem::path> last = m_chapterData ? ReplayFile::LastOf(m_chapterData->Id(), index) : std::nullopt;
    if (!last) return;
    // The level's last recorded match, over the lower edge of its picture.
    engine::Button* watch = UiBuilder::Button("levels.replay." + std::to_string(index + 1), cell, {0.5f, 1.f}, {0.f, -92.f},
                                              {120.f, 30.f}, "REPLAY", UiBuilder::kAction, 16);
    // The click comes long after this method has returned, so the lambda keeps its own copy of the
    // path.
    std::filesystem::path file = *last;
    watch->onClick.AddListener(this, [file] { ReplayPlayer::Watch(file, ReplayPlayer::From::LevelList); });
}

void UISelectLevel::SelectCell(int index) {
    if (!m_chapterData || index < 0 || index >= static_cast<int>(m_cells.size()) || !m_cells[static_cast<size_t>(index)])
        return;
    CellLevelSelection* cell = m_cells[static_cast<size_t>(index)].Get();
    if (cell->Status() == CellLevelSelection::StatusLevel::Locked) {
        if (m_notify) m_notify->Show("Level is locked", cell->transform(), engine::Vector3(0.f));
        return;
    }
    const auto& config = m_chapterData->LevelConfig();
    if (!config || index >= static_cast<int>(config->Data().size())) return;
    // A new match replaces the saved one: the player says so first.
    if (UIStartOverPopup* ask = m_startOver.Get())
        if (std::optional<MatchSnapshot> saved = MatchSave::Peek()) {
            // The answer arrives later, when this screen may be gone, so the callback holds a Ref
            // and tests it.
            engine::Ref<UISelectLevel> self = this;
            ask->Ask(MatchSave::Describe(*saved), [self, index] {
                if (self) self->StartLevel(index);
            });
            // While the question is open nothing starts; StartLevel then runs only from the
            // callback.
            return;
        }
    StartLevel(index);
}

// Needs m_chapterData set and an index of 0 or more, both checked by SelectCell. The upper bound
// is tested again because the call may come later, from the popup's answer.
void UISelectLevel::StartLevel(int index) {
    const auto& config = m_chapterData->LevelConfig();
    if (!config || index >= static_cast<int>(config->Data().size())) return;
    // Written before the scene load, as these static values outlive this screen; UIMenu::Start
    // reads the chapter back to reopen it.
    GameManager::levelSelected.chapter = *m_chapterData;
    GameManager::levelSelected.indexLevel = index;
    GameManager::levelSelected.levelData = config->Data()[static_cast<size_t>(index)];
    FadeTo(0.f, true);
    PrimaryAnalytics::Instance()->EventLevel(m_chapterData->Id(), index);
    SceneLoader::Instance()->LoadScene("MainGame");
}

// Without a canvas group there is nothing to fade, so the root is switched off at once when asked.
void UISelectLevel::FadeTo(float alpha, bool deactivateAtEnd) {
    engine::CanvasGroup* group = m_canvasGroup.Get();
    if (!group) {
        if (deactivateAtEnd && m_root) m_root->SetActive(false);
        return;
    }
    // A fade-out still running would switch the root off at its end, even after a Show that
    // followed it.
    engine::Tween::Kill(group);
    engine::TweenHandle fade = engine::WidgetTweens::DOFade(group, alpha, kFadeDuration);
    if (deactivateAtEnd) {
        engine::Ref<engine::GameObject> root = m_root;
        fade.OnComplete([root] {
            if (root) root->SetActive(false);
        });
    }
}

void UISelectLevel::Show() {
    FadeTo(1.f, false);
    if (m_root) m_root->SetActive(true);
}

void UISelectLevel::Hide() {
    FadeTo(0.f, true);
    // The menu slides in while this screen is still fading, not after it.
    if (UIMenu* menu = Menu()) menu->Show();
}

// The selected map's index lives in the menu's carousel, so the step is passed on to it; without a
// menu or carousel nothing happens.
void UISelectLevel::OnNextChapter() {
    if (UIMenu* menu = Menu())
        if (MapSelectionScrollView* view = menu->ScrollView()) view->SelectNextCell();
}

void UISelectLevel::OnPrevChapter() {
    if (UIMenu* menu = Menu())
        if (MapSelectionScrollView* view = menu->ScrollView()) view->SelectPrevCell();
}

void UISelectLevel::OnSelectionChanged(int) {}
