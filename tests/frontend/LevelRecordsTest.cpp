/*
 * Checks the values and lookups derived from map and level records: hit points from the round
 * count, the index of a map, and the log line for two heroes on one node. The builders put the
 * records together in memory, rounds into a level and levels into a map, so no shipped content is
 * needed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "frontend/MapSelectionConfig.h"

namespace {

std::shared_ptr<MatchDataOfflineConfig> Waves(int rounds) {
    auto waves = std::make_shared<MatchDataOfflineConfig>();
    for (int i = 0; i < rounds; ++i) {
        RoundData r;
        // The second coordinate wraps at 8, so it stays within 0 to 7 for a list of any length.
        r.AddHero(HeroGameInfo(HeroType::Wolf, {4, i % 8}, 1));
        waves->Add(r);
    }
    return waves;
}

LevelDataSelection Level(int rounds) {
    LevelDataSelection level;
    level.SetMatchData(Waves(rounds));
    return level;
}

MapDataSelection Map(IdMapSelection id, std::vector<LevelDataSelection> levels) {
    MapDataSelection map;
    map.SetId(id);
    map.SetLevelConfig(std::make_shared<LevelDataSelectionConfig>(std::move(levels)));
    return map;
}

}  // namespace

TEST(LevelDataSelectionTest, HitPointsAreRoundsPlusTen) {
    EXPECT_EQ(Level(15).Hp(), 25);
    EXPECT_EQ(Level(1).Hp(), 11);
    EXPECT_EQ(LevelDataSelection().Hp(), 10);  // no waves attached
}

TEST(MapSelectionConfigTest, FindIndexGivesTheFirstMapOrMinusOne) {
    MapSelectionConfig config({Map(IdMapSelection::Crystal, {}), Map(IdMapSelection::Zelphy, {}),
                               Map(IdMapSelection::Crystal, {})});
    EXPECT_EQ(config.FindIndex(IdMapSelection::Crystal), 0);
    EXPECT_EQ(config.FindIndex(IdMapSelection::Zelphy), 1);
    EXPECT_EQ(config.FindIndex(IdMapSelection::RangeOfFire), -1);
    EXPECT_EQ(config.Find(IdMapSelection::RangeOfFire), nullptr);
    // Comparing addresses shows that Find points into the config's own list and not at a copy.
    EXPECT_EQ(config.Find(IdMapSelection::Zelphy), &config.Data()[1]);
}

TEST(LevelDataSelectionConfigTest, CheckSameNodeLogsBothEntryIndexes) {
    RoundData round;
    for (engine::Vector2Int n : {engine::Vector2Int{5, 5}, {2, 3}, {6, 6}, {7, 7}, {2, 3}})
        round.AddHero(HeroGameInfo(HeroType::Wolf, n, 1));
    auto waves = std::make_shared<MatchDataOfflineConfig>();
    waves->Add(RoundData());
    waves->Add(round);
    LevelDataSelection level;
    level.SetMatchData(waves);
    LevelDataSelectionConfig config({Level(3), level});
    engine::LogCapture log;
    config.CheckData();
    // Entries 1 and 4 of the round share node (2, 3). The empty round and Level(3), with one hero
    // a round, have no pair to report.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"1_4__(2, 3)"});
}
