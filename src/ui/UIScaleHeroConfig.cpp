/*
 * Linear search of the table: the first record of a type wins.
 */
#include "ui/UIScaleHeroConfig.h"

const HeroUIScaler* UIScaleHeroConfig::GetByType(HeroType type) const {
    for (const HeroUIScaler& r : m_heroUIScaler)
        if (r.type == type) return &r;
    return nullptr;
}
