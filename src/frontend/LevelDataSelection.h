#pragma once
#include <memory>
#include <string>

#include "match/MatchDataOfflineConfig.h"

/// One level of a map: its cell picture, rewards and enemy waves.
class LevelDataSelection {
public:
    const std::string& Background() const { return m_background; }  // sprite name
    const std::string& Description() const { return m_description; }
    const std::shared_ptr<const MatchDataOfflineConfig>& MatchData() const { return m_matchDataConfig; }
    int RewardCoin() const { return m_rewardCoin; }
    int RewardCash() const { return m_rewardCash; }
    /// The player's hit points for the level: its number of rounds plus 10.
    int Hp() const;
    /// Number of rounds of its match data (0 without one).
    int RoundCount() const;

    void SetBackground(std::string sprite) { m_background = std::move(sprite); }
    void SetDescription(std::string text) { m_description = std::move(text); }
    void SetMatchData(std::shared_ptr<const MatchDataOfflineConfig> data) { m_matchDataConfig = std::move(data); }
    void SetRewardCoin(int coin) { m_rewardCoin = coin; }
    void SetRewardCash(int cash) { m_rewardCash = cash; }

private:
    std::string m_background;
    std::string m_description;
    std::shared_ptr<const MatchDataOfflineConfig> m_matchDataConfig;
    int m_rewardCoin = 0;
    int m_rewardCash = 0;
};
