/*
 * Picks stats and prices by level from one hero record and stores the level records.
 */
#include "heroes/HeroConfig.h"

#include <cstdint>

const ConfigHeroInfo& HeroConfig::GetData(int level) const {
    if (level == 2) return _level2;
    if (level == 1) return _level1;
    return _level3;
}

// Level 1 costs the plain price and every other level shares one result, so levels 2 and 3 cost
// the same; the product is widened to 64 bits before multiplying.
int HeroConfig::GetPriceBuy(int level) const {
    if (level == 1) return _priceBuy;
    // Double precision and truncation: a price of 3 gives 5, not 6.
    return static_cast<int>(static_cast<double>(static_cast<int64_t>(_priceBuy) * 3) * 0.6666);
}

std::string HeroConfig::ToString() const {
    return std::string(::ToString(_heroID)) + "_" + std::string(::ToString(_level1.Skill().Name()));
}

void HeroConfig::SetLevel(int level, ConfigHeroInfo info) {
    if (level == 1) _level1 = std::move(info);
    else if (level == 2) _level2 = std::move(info);
    else if (level == 3) _level3 = std::move(info);
}
