#include "economy/ExpCalculator.h"

#include "engine/core/Log.h"
#include "match/EventHandler.h"

void ExpCalculator::Clear() {
    _level = 0;
    _maxLevel = 0;
    currentExp = 0;
    totalExp = 0;
}

void ExpCalculator::Reset() {
    Clear();
    _config.reset();
}

void ExpCalculator::AddExp(int value) {
    // The first call reads row 1 and every level-up reads the row after it: without such rows the
    // level table cannot be walked, so refuse instead of reading past its end.
    const int rows = _config ? static_cast<int>(_config->data.size()) : 0;
    if (rows < 2 || _maxLevel < 1 || _maxLevel > rows) {
        engine::Log::Error("ExpCalculator: no usable level table (rows {}, max level {})", rows, _maxLevel);
        return;
    }
    const auto& data = _config->data;
    if (totalExp == 0) totalExp = data[1].exp;
    currentExp += value;
    while (currentExp >= totalExp && _level < _maxLevel - 1) {
        currentExp -= totalExp;
        _level += 1;
        if (_level < _maxLevel - 1) {
            totalExp = data[static_cast<size_t>(_level + 1)].exp;
        } else {
            // Top level: the bar shows full.
            totalExp = data.back().exp;
            currentExp = data.back().exp;
        }
        EventHandler::OnExpUp(_level);
    }
    if (_level >= _maxLevel) _level = _maxLevel - 1;
    engine::Log::Info("Level: {}", _level);
    EventHandler::ExpUpdated(currentExp, totalExp, _level);
}
