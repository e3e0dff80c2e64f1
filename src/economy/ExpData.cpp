/*
 * Picks the weight field by switch, so callers may pass an unchecked rank.
 */
#include "economy/ExpData.h"

int ExpData::RatioOfRank(int rank) const {
    switch (rank) {
        case 1: return ratioHeroRank1;
        case 2: return ratioHeroRank2;
        case 3: return ratioHeroRank3;
        case 4: return ratioHeroRank4;
        default: return 0;
    }
}
