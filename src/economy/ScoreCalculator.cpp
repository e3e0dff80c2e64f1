/*
 * Adds two step functions: rank 3 at level 2 costs 2 + 2 = 4.
 */
#include "economy/ScoreCalculator.h"

int ScoreCalculator::DamageCalculate(int rank, int level) {
    const int rankPart = rank <= 2 ? 1 : (rank == 3 ? 2 : 3);
    const int levelPart = level <= 1 ? 0 : (level == 2 ? 2 : 4);
    return rankPart + levelPart;
}
