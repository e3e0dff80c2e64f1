#include "economy/CoinCalculator.h"

#include <cstdint>
#include <limits>

#include "engine/math/Mathf.h"

int CoinCalculator::Calculate(int round, int comboWin, int currentCoin) {
    int coin = round <= 3 ? round : 5;
    if (comboWin > 0) coin += 1;
    if (currentCoin > 9) coin += 1;
    return coin;
}

int CoinCalculator::SellCalculator(int level, int coinBought) {
    if (level == 1) return coinBought;
    const int copies = level == 2 ? 3 : 9;
    // Single-precision factor and half-to-even rounding, as the price table was made with; the
    // product is formed in 64 bits so large prices cannot overflow.
    const float value = static_cast<float>(static_cast<int64_t>(coinBought) * copies) * 0.6666f;
    constexpr float kLimit = 2147483520.f;  // largest float below 2^31
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return engine::Mathf::RoundToInt(value);
}
