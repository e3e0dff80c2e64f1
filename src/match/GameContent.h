#pragma once
#include <memory>
#include <optional>
#include <string>

#include "economy/ExpConfig.h"
#include "frontend/MapSelectionConfig.h"
#include "heroes/HeroFactory.h"
#include "match/LevelSelected.h"
#include "match/TimeGamePlayConfig.h"

/// Every configuration asset of the game, as read and checked by ContentLoader. Scene code
/// hands the pieces on: the factory to Manager (which registers it), the level table to the
/// battle manager and the shop, the phase lengths to the top bar, the maps to the menu, and a
/// level's waves to the board through LevelSelected.
class GameContent {
public:
    GameContent(std::shared_ptr<HeroFactory> heroes, std::shared_ptr<ExpConfig> exp,
                std::shared_ptr<TimeGamePlayConfig> times, std::shared_ptr<MapSelectionConfig> maps)
        : _heroes(std::move(heroes)), _exp(std::move(exp)), _times(std::move(times)), _maps(std::move(maps)) {}

    const std::shared_ptr<HeroFactory>& Heroes() const { return _heroes; }
    const std::shared_ptr<ExpConfig>& ExpTable() const { return _exp; }
    const std::shared_ptr<TimeGamePlayConfig>& Times() const { return _times; }
    const std::shared_ptr<MapSelectionConfig>& Maps() const { return _maps; }

    /// The selection the menu would make for level `indexLevel` (from 0) of a map; none when the
    /// map or the level does not exist.
    std::optional<LevelSelected> SelectLevel(IdMapSelection map, int indexLevel) const;

    /// Fingerprint of the files the content was read from (saves and replays carry it).
    const std::string& Checksum() const { return _checksum; }
    void SetChecksum(std::string checksum) { _checksum = std::move(checksum); }

private:
    std::shared_ptr<HeroFactory> _heroes;
    std::shared_ptr<ExpConfig> _exp;
    std::shared_ptr<TimeGamePlayConfig> _times;
    std::shared_ptr<MapSelectionConfig> _maps;
    std::string _checksum;
};
