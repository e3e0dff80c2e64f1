/*
 * Turns the progress on a map into the look of one level cell. StatusFor derives the status from
 * the level's index and the highest index won, and SetStatus stores it and switches text, icon,
 * overlay and shine together. SetData fills in what doesn't depend on progress, so the two setters
 * can run in either order.
 */
#include "frontend/CellLevelSelection.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LevelDataSelection.h"
#include "frontend/UIShiny.h"

// With progress -1 (nothing won) level 0 is open and the rest are locked. With progress 2, levels
// 0 to 2 are completed and 3 is open.
CellLevelSelection::StatusLevel CellLevelSelection::StatusFor(int index, int progress) {
    if (index <= progress) return StatusLevel::Completed;
    if (index == progress + 1) return StatusLevel::DoAction;
    return StatusLevel::Locked;
}

std::string_view CellLevelSelection::StatusText(StatusLevel status) {
    switch (status) {
        case StatusLevel::Completed: return "Completed";
        case StatusLevel::DoAction: return "Do mission";
        case StatusLevel::Locked: return "Locked";
    }
    return "";
}

std::string_view CellLevelSelection::ToString(StatusLevel status) {
    switch (status) {
        case StatusLevel::Completed: return "Completed";
        case StatusLevel::DoAction: return "DoAction";
        case StatusLevel::Locked: return "Locked";
    }
    return "?";
}

void CellLevelSelection::SetStatus(StatusLevel status) {
    m_statusLevel = status;
    if (m_textStatus) m_textStatus->SetText(std::string(StatusText(status)));
    if (m_iconStatus) {
        // The open level has no icon: its object is switched off, which hides the locked sprite
        // set next.
        m_iconStatus->gameObject()->SetActive(status != StatusLevel::DoAction);
        m_iconStatus->SetSprite(status == StatusLevel::Completed ? m_completed : m_locked);
    }
    if (m_overlapLockedImage) m_overlapLockedImage->gameObject()->SetActive(status == StatusLevel::Locked);
    if (m_uiShiny) m_uiShiny->SetEnabled(status == StatusLevel::DoAction);
}

void CellLevelSelection::SetData(const LevelDataSelection& data, int index) {
    if (m_textLevel) m_textLevel->SetText("LEVEL " + std::to_string(index + 1));
    if (m_textCountRound) m_textCountRound->SetText("( " + std::to_string(data.RoundCount()) + " Rounds )");
    if (m_background) m_background->SetSprite(engine::SpriteAtlas::Get(data.Background()));
}
