#pragma once

/// Coin formulas: the income of a waiting phase and the price paid for selling a hero.
class CoinCalculator {
public:
    /// Income after `round` (the round just fought): the round number up to 3, then 5; one more
    /// with a win streak, one more when the player already holds 10 coins or more.
    static int Calculate(int round, int comboWin, int currentCoin);
    /// Sell price: the price at level 1, two thirds of the copies' cost at levels 2 and 3.
    static int SellCalculator(int level, int coinBought);
};
