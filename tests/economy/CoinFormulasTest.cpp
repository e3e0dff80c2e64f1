/*
 * Pins the economy formulas with tables of inputs and expected results: round income, the selling
 * price of a hero and the damage dealt to the crystal. The calculators are called statically and
 * need no fixture.
 */
#include <gtest/gtest.h>

#include "economy/CoinCalculator.h"
#include "economy/ScoreCalculator.h"

TEST(CoinCalculatorTest, IncomeTable) {
    const struct {
        int round, comboWin, coin, expected;
    } cases[] = {
        {1, 0, 0, 1},  {1, 1, 0, 2},  {1, 1, 10, 3}, {2, 0, 0, 2},  {2, 2, 0, 3}, {2, 1, 12, 4},
        {3, 0, 9, 3},  {3, 1, 0, 4},  {3, 1, 10, 5}, {4, 0, 0, 5},  {4, 1, 0, 6}, {4, 1, 10, 7},
        {12, 0, 10, 6}, {30, 0, 0, 5}, {5, 0, 9, 5},  {5, -1, 50, 6},
    };
    // The rows fit a base of 1, 2 and 3 for rounds 1 to 3 and 5 from round 4 on, plus one for a
    // winning streak and one for holding 10 coins. Round 3 with streak 1 and 10 coins gives 3 + 1
    // + 1 = 5.
    for (auto c : cases)
        EXPECT_EQ(CoinCalculator::Calculate(c.round, c.comboWin, c.coin), c.expected)
            << "round " << c.round << " streak " << c.comboWin << " coins " << c.coin;
}

TEST(CoinCalculatorTest, SellPrice) {
    const struct {
        int level, price, expected;
    } cases[] = {
        // Everyday prices: x1, x2, x6.
        {1, 1, 1}, {2, 1, 2}, {3, 1, 6}, {1, 3, 3}, {2, 3, 6}, {3, 3, 18}, {2, 5, 10}, {3, 5, 30}, {0, 2, 12},
        {4, 2, 12},
        // Where the 0.6666 factor shows.
        {3, 834, 5003}, {2, 2500, 5000},
        // Exact halves in single precision round to the even neighbour.
        {2, 7497, 14992},  // 14992.5
        {3, 2499, 14992},  // 14992.5
        {3, 2500, 14998},  // 14998.5
        {3, 833, 4998},    // 4997.5
    };
    // Level 3 prices fit price * 9 * 0.6666: 834 gives 5003.4996, so 5003 and not 5004. Levels 0
    // and 4 share that multiplier.
    for (auto c : cases)
        EXPECT_EQ(CoinCalculator::SellCalculator(c.level, c.price), c.expected)
            << "level " << c.level << " price " << c.price;
}

TEST(CoinCalculatorTest, SellPriceOfHugeNumbersDoesNotOverflow) {
    // About six times this price exceeds the int range, so the result stops at the largest int.
    EXPECT_EQ(CoinCalculator::SellCalculator(3, 2000000000), 2147483647);
    EXPECT_EQ(CoinCalculator::SellCalculator(1, 2000000000), 2000000000);
}

TEST(ScoreCalculatorTest, CrystalDamageTable) {
    // Rows are ranks and columns are levels; a level adds 2, and ranks 1 and 2 share a row.
    const int expected[4][3] = {{1, 3, 5}, {1, 3, 5}, {2, 4, 6}, {3, 5, 7}};
    for (int rank = 1; rank <= 4; ++rank)
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(ScoreCalculator::DamageCalculate(rank, level), expected[rank - 1][level - 1])
                << "rank " << rank << " level " << level;
    // Outside the table the bands continue.
    EXPECT_EQ(ScoreCalculator::DamageCalculate(0, 0), 1);
    EXPECT_EQ(ScoreCalculator::DamageCalculate(5, 4), 7);
}
