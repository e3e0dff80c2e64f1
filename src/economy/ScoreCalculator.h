#pragma once

/// The hit points one surviving enemy takes from the player's crystal.
class ScoreCalculator {
public:
    /// Rank part (1 up to rank 2, 2 for rank 3, 3 from rank 4) plus level part (0, 2, 4).
    static int DamageCalculate(int rank, int level);
};
