/*
 * Holds one map's id, texts and sprite names, plus a shared handle to its read-only levels. The
 * text getters return references into the object, so these must not outlive it.
 */
#pragma once
#include <memory>
#include <string>

#include "frontend/IdMapSelection.h"
#include "frontend/LevelDataSelectionConfig.h"

/// One map of the menu carousel with its levels.
class MapDataSelection {
public:
    IdMapSelection Id() const { return m_idType; }
    const std::string& Icon() const { return m_icon; }  // sprite name
    const std::string& Title() const { return m_textTitle; }
    const std::string& Description() const { return m_description; }
    // Null until SetLevelConfig is called, so callers have to test it before reading levels.
    const std::shared_ptr<const LevelDataSelectionConfig>& LevelConfig() const { return m_levelConfig; }
    const std::string& BackgroundIngame() const { return m_backgrounIngame; }  // sprite name

    void SetId(IdMapSelection id) { m_idType = id; }
    void SetIcon(std::string sprite) { m_icon = std::move(sprite); }
    void SetTitle(std::string title) { m_textTitle = std::move(title); }
    void SetDescription(std::string text) { m_description = std::move(text); }
    // Ownership is shared, so several maps can use one level list.
    void SetLevelConfig(std::shared_ptr<const LevelDataSelectionConfig> c) { m_levelConfig = std::move(c); }
    void SetBackgroundIngame(std::string sprite) { m_backgrounIngame = std::move(sprite); }

private:
    // A map whose id is never set counts as Zelphy in lookups by id.
    IdMapSelection m_idType = IdMapSelection::Zelphy;
    std::string m_icon;
    std::string m_textTitle;
    std::string m_description;
    std::shared_ptr<const LevelDataSelectionConfig> m_levelConfig;
    std::string m_backgrounIngame;
};
