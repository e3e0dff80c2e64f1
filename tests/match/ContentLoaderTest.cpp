/*
 * Checks how the loader turns JSON content into game data, and how it words its refusals.
 * MinimalContent builds a small valid set of documents as a map from file path to JSON value. A
 * test may damage its own copy, then LoadFrom turns the documents into text and serves them to
 * ContentLoader::Load through a callback, so these tests need no files on disk. Results are read
 * either as loaded content or as an exact error message. Because the tests edit the documents by
 * index and key, a change to the order or values in MinimalContent can change what they check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "match/ContentLoader.h"

using json = nlohmann::ordered_json;

namespace {

// Builds one hero record with the three levels the loader requires. Rank doubles as the price, so
// a hero of rank 0 also gets price 0. That loads for Gorgos, while the same price on the rank 1
// Wolf is refused.
json HeroJson(const char* id, int rank, const char* cls, const char* species, int range, double interval) {
    json levels;
    // Hit points and damage grow in proportion to the level and armor stays at 3. Level 2 gets 500
    // * 2 = 1000 hit points and damage from 80 to 100. The minimum must not pass the maximum, or
    // the record is refused.
    for (int level = 1; level <= 3; ++level)
        levels["_level" + std::to_string(level)] = {
            {"_hero", {{"_hp", 500 * level}, {"_damageMax", 50 * level}, {"_damageMin", 40 * level}, {"_armor", 3}}}};
    // The bullet time is fixed at 0.3, so any interval passed in must be above 0.3 for the hero to
    // load.
    json hero = {{"_heroID", id},     {"_heroName", id},   {"_mana", 100},   {"_attackSpeed", interval},
                 {"_bulletTime", 0.3}, {"_range", range},   {"_resistanceMagicel", 0}, {"_rank", rank},
                 {"_priceBuy", rank},  {"_class", cls},     {"_species", species}};
    // Copies the keys _level1 to _level3 into the hero itself, so they sit beside _heroID and not
    // in a nested object.
    hero.update(levels);
    return hero;
}

// Describes one enemy of a round. In the node, x is the row and y the column: waves may use rows 4
// to 7 and columns 0 to 7. The level must be 1 to 3.
json WaveEntry(const char* type, int x, int y, int level) {
    return {{"_type", type}, {"_node", {{"x", x}, {"y", y}}}, {"_level", level}};
}

/// The smallest content that loads: three heroes (one for waves only), two levels of experience,
/// one map with one level of two rounds.
std::map<std::string, json> MinimalContent() {
    std::map<std::string, json> files;
    // The order matters, since tests address heroes by index: 0 is Wolf, 1 is ElfArcher, 2 is
    // Gorgos. Ranks 1 and 2 each have one hero, which lets the experience rows give weight to
    // those two ranks and no other.
    files["heroes.json"] = {{"_heroConfigs",
                             {HeroJson("Wolf", 1, "Hunter", "Nature", 1, 1.1), HeroJson("ElfArcher", 2, "Hunter", "Human", 4, 1.1),
                              HeroJson("Gorgos", 0, "Knight", "Forgotten", 1, 1.2)}}};
    // Only ElfArcher has a skill, and only at level 1. The other records load without one, which
    // shows that the field may be left out.
    files["heroes.json"]["_heroConfigs"][1]["_level1"]["_skill"] = {
        {"_name", "None"}, {"_damage", 10},  {"_coolDownTime", 2.5}, {"_description", "volley"}, {"_range", 3},
        {"_durationActive", 1}, {"_type", "Slow"}, {"_impact", "Target"}, {"_target", "Opponent"}};
    // Makes one experience row. The weights of ranks 3 and 4 stay at 0 because no hero here has
    // those ranks, and a rank that can be drawn without a hero is an error.
    auto row = [](int exp, int r1, int r2, int maxHero) {
        return json{{"exp", exp},         {"ratioHeroRank1", r1}, {"ratioHeroRank2", r2},
                    {"ratioHeroRank3", 0}, {"ratioHeroRank4", 0},  {"maxHero", maxHero}};
    };
    // Two rows are the fewest that load, as the first level-up reads row 1. Row 0 may ask for 0
    // experience, but row 1 must ask for at least 1 and here asks for 2. The weights are 100 for
    // rank 1 in row 0, then 70 and 30 for ranks 1 and 2 in row 1.
    files["exp.json"] = {{"passRound", 1}, {"numberCoinToBuy", 4}, {"numberExpReceive", 4},
                         {"data", {row(0, 100, 0, 1), row(2, 70, 30, 2)}}};
    // Only row 0 is given a name, so a successful load also shows that a row can do without it.
    files["exp.json"]["data"][0]["name"] = "Level 1";
    // The values keep the rules between fields as well as their own ranges: the waiting maximum 10
    // is above the minimum 2, and the ready time 5 is not below its lower bound of 2.
    files["time.json"] = {{"_timeStart", 5},    {"_timePrepare", 30},   {"_timeReady", 5},     {"_timeBattle", 50},
                          {"_timeEndRound", 5}, {"_timeWaitingMin", 2}, {"_timeWaitingMax", 10}};
    // The extra pair of braces around the map's fields makes a list holding one object. The map's
    // m_idType also decides which level file is read: Zelphy leads to levels/Zelphy.json, so the
    // two names must agree.
    files["maps.json"] = {{"maps",
                           {{{"m_idType", "Zelphy"},
                             {"m_icon", "map_Zelphy"},
                             {"m_textTitle", "Zelphy"},
                             {"m_description", "green"},
                             {"m_backgrounIngame", "bg_Zelphy"}}}}};
    // One level with two rounds. Round 1 has a Wolf at row 4, column 3; round 2 has a level 2
    // Gorgos at (5, 2) and an ElfArcher at (7, 0). The two entries of round 2 need different
    // cells. The level's hit points are left out on purpose of the default checked below.
    files["levels/Zelphy.json"] = {
        {"m_levels",
         {{{"m_background", "level_1"},
           {"m_description", "first"},
           {"m_rewardCoin", 100},
           {"m_rewardCash", 5},
           {"m_matchDataConfig",
            {{"data",
              {{{"_dataHeros", {WaveEntry("Wolf", 4, 3, 1)}}},
               {{"_dataHeros", {WaveEntry("Gorgos", 5, 2, 2), WaveEntry("ElfArcher", 7, 0, 1)}}}}}}}}}}};
    return files;
}

// Serves the texts through the reader callback the loader expects. The callback fills its second
// argument and returns an empty string on success, or returns the reason on failure. The loader
// puts the path before that reason, giving for example "time.json: cannot be read: No such file or
// directory".
ContentLoadResult LoadFrom(const std::map<std::string, std::string>& texts) {
    return ContentLoader::Load([&texts](const std::string& path, std::string& text) -> std::string {
        auto it = texts.find(path);
        if (it == texts.end()) return "cannot be read: No such file or directory";
        text = it->second;
        return {};
    });
}

// Writes the documents out as text and passes them to the other overload, so the loader's own
// parsing is tested too. A document erased from the map is simply not found, which is how a
// missing file is imitated.
ContentLoadResult LoadFrom(const std::map<std::string, json>& files) {
    std::map<std::string, std::string> texts;
    for (const auto& [path, doc] : files) texts[path] = doc.dump(1);
    return LoadFrom(texts);
}

// Path, inside a level file, to the list of rounds of the first level. Error messages continue
// from it with the round's index, then the entry's, both counted from 0.
const std::string kWave = "/m_levels/0/m_matchDataConfig/data";

}  // namespace

// Follows values from each document through to the loaded objects, so a field read from the wrong
// key or stored in the wrong place shows up here.
TEST(ContentLoaderTest, MinimalContentLoadsWithItsValues) {
    auto result = LoadFrom(MinimalContent());
    ASSERT_TRUE(result) << result.Error();
    // This reference points into content held by the result, so the result has to stay alive until
    // the last check.
    const GameContent& content = *result.Content();

    const HeroConfig* wolf = content.Heroes()->GetDataByID(HeroType::Wolf);
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->Class(), ClassHero::Hunter);
    EXPECT_EQ(wolf->Species(), SpeciesHero::Nature);
    EXPECT_FLOAT_EQ(wolf->AttackSpeed(), 1.1f);
    // The text lists hit points, lowest damage, highest damage and armor. For level 2 that is 500
    // * 2, 40 * 2, 50 * 2 and 3. The JSON lists the maximum before the minimum, so a swap of the
    // two would be caught.
    EXPECT_EQ(wolf->GetData(2).Hero().ToString(), "1000_80_100_3");
    EXPECT_FALSE(wolf->PrefabHero());  // templates are attached by the scenes
    const SkillData& skill = content.Heroes()->GetDataByID(HeroType::ElfArcher)->GetData(1).Skill();
    EXPECT_EQ(skill.Type(), SkillType::Slow);
    EXPECT_EQ(skill.Description(), "volley");

    EXPECT_EQ(content.ExpTable()->data.size(), 2u);
    EXPECT_EQ(content.ExpTable()->data[0].name, "Level 1");
    EXPECT_EQ(content.ExpTable()->data[1].ratioHeroRank2, 30);
    EXPECT_EQ(content.Times()->TimeWaitingMax(), 10);

    // Levels are chosen by map and an index counted from 0. Index 1 is past the only level and
    // Crystal is not in this content; both give an empty optional, as the end of this test checks.
    auto selected = content.SelectLevel(IdMapSelection::Zelphy, 0);
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->chapter->BackgroundIngame(), "bg_Zelphy");
    // MinimalContent sets no hit points for the level, so 12 is the value used when the field is
    // absent.
    EXPECT_EQ(selected->levelData->Hp(), 12);
    EXPECT_EQ(selected->levelData->RewardCoin(), 100);
    bool isEndMatch = false;
    // Rounds are counted from 1 here, unlike levels: round 2 is the entry at index 1 of the data,
    // whose first hero is Gorgos. The flag is passed in as false and comes back true because round
    // 2 is the last.
    const RoundData* round2 = selected->levelData->MatchData()->GetData(2, isEndMatch);
    EXPECT_TRUE(isEndMatch);
    EXPECT_EQ(round2->DataHero()[0].ToString(), "Gorgos_(5, 2)_2");
    EXPECT_FALSE(content.SelectLevel(IdMapSelection::Zelphy, 1).has_value());
    EXPECT_FALSE(content.SelectLevel(IdMapSelection::Crystal, 0).has_value());
}

// Removes the bullet time from Wolf and expects 0.2 in its place. Wolf's interval of 1.1 stays
// above that, so the record remains valid.
TEST(ContentLoaderTest, OptionalFieldsTakeTheirDefaults) {
    auto files = MinimalContent();
    files["heroes.json"]["_heroConfigs"][0].erase("_bulletTime");
    auto result = LoadFrom(files);
    ASSERT_TRUE(result) << result.Error();
    EXPECT_FLOAT_EQ(result.Content()->Heroes()->GetDataByID(HeroType::Wolf)->BulletTime(), 0.2f);
    EXPECT_EQ(result.Content()->Heroes()->GetDataByID(HeroType::Wolf)->Icon(), "");
}

// Puts one hero on each end of the allowed interval range, 0.05 to 60, and expects both to load.
TEST(ContentLoaderTest, BoundsAreInclusiveAsWritten) {
    auto files = MinimalContent();
    files["heroes.json"]["_heroConfigs"][1]["_attackSpeed"] = 0.05;
    // An interval of 0.05 would fail against the usual bullet time of 0.3, since the interval must
    // be strictly greater. Lowering the bullet time to 0.01 leaves only the bound itself under
    // test.
    files["heroes.json"]["_heroConfigs"][1]["_bulletTime"] = 0.01;
    files["heroes.json"]["_heroConfigs"][0]["_attackSpeed"] = 60;
    auto result = LoadFrom(files);
    ASSERT_TRUE(result) << result.Error();
    EXPECT_FLOAT_EQ(result.Content()->Heroes()->GetDataByID(HeroType::Wolf)->AttackSpeed(), 60.f);
}

// Runs a table of single faults. Some cases are about rules between fields or files: an interval
// of 1.1 with a bullet time of 1.1 fails because equal is not enough, and a row whose weights are
// all 0 counts as drawing rank 4, which has no hero here. The largest unsigned 64-bit number must
// be reported as written, not wrapped to a negative one.
TEST(ContentLoaderTest, BrokenInputsEachGiveOneClearMessage) {
    using Files = std::map<std::string, json>;
    const struct {
        const char* name;
        // Receives the case's own copy of the documents and changes it in place.
        std::function<void(Files&)> breakIt;
        // The full text expected: file, then the path of the value inside it, then the reason. A
        // wrong value is reported at its own path, but a missing or unknown field at the object
        // around it, with "/" for the root. Control characters in quoted names are escaped, so a
        // newline appears as \x0A and the message stays on one line.
        std::string message;
    } cases[] = {
        {"missing file", [](Files& f) { f.erase("time.json"); }, "time.json: cannot be read: No such file or directory"},
        {"root not an object", [](Files& f) { f["heroes.json"] = json::array(); }, "heroes.json: /: must be an object"},
        {"unknown hero type", [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_heroID"] = "Wolfy"; },
         "heroes.json: /_heroConfigs/0/_heroID: unknown hero type \"Wolfy\""},
        {"None is no hero", [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_heroID"] = "None"; },
         "heroes.json: /_heroConfigs/0/_heroID: unknown hero type \"None\""},
        {"unknown class", [](Files& f) { f["heroes.json"]["_heroConfigs"][1]["_class"] = "Wizard"; },
         "heroes.json: /_heroConfigs/1/_class: unknown class \"Wizard\""},
        {"enum as number", [](Files& f) { f["heroes.json"]["_heroConfigs"][1]["_species"] = 0; },
         "heroes.json: /_heroConfigs/1/_species: must be the name of a species"},
        {"unknown skill type", [](Files& f) { f["heroes.json"]["_heroConfigs"][1]["_level1"]["_skill"]["_type"] = "Burn"; },
         "heroes.json: /_heroConfigs/1/_level1/_skill/_type: unknown skill type \"Burn\""},
        {"unknown field", [](Files& f) { f["heroes.json"]["_heroConfigs"][1]["_speed"] = 1; },
         "heroes.json: /_heroConfigs/1: unknown field \"_speed\""},
        {"a name that breaks the line", [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_heroID"] = "Wolf\nOK"; },
         "heroes.json: /_heroConfigs/0/_heroID: unknown hero type \"Wolf\\x0AOK\""},
        {"missing field", [](Files& f) { f["heroes.json"]["_heroConfigs"][0].erase("_range"); },
         "heroes.json: /_heroConfigs/0: missing field \"_range\""},
        {"missing level", [](Files& f) { f["heroes.json"]["_heroConfigs"][2].erase("_level3"); },
         "heroes.json: /_heroConfigs/2: missing field \"_level3\""},
        {"rank out of range", [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_rank"] = 5; },
         "heroes.json: /_heroConfigs/0/_rank: 5 is out of range 0..4"},
        {"range out of board", [](Files& f) { f["heroes.json"]["_heroConfigs"][1]["_range"] = 9; },
         "heroes.json: /_heroConfigs/1/_range: 9 is out of range 1..8"},
        {"hp as text", [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_level2"]["_hero"]["_hp"] = "900"; },
         "heroes.json: /_heroConfigs/0/_level2/_hero/_hp: must be a whole number"},
        {"hp fraction", [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_level2"]["_hero"]["_hp"] = 1.5; },
         "heroes.json: /_heroConfigs/0/_level2/_hero/_hp: must be a whole number"},
        {"huge number", [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_mana"] = 18446744073709551615ull; },
         "heroes.json: /_heroConfigs/0/_mana: 18446744073709551615 is out of range 0..10000"},
        {"armor as text", [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_level1"]["_hero"]["_armor"] = "3"; },
         "heroes.json: /_heroConfigs/0/_level1/_hero/_armor: must be a number"},
        {"damage range upside down",
         [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_level1"]["_hero"]["_damageMax"] = 30; },
         "heroes.json: /_heroConfigs/0/_level1/_hero/_damageMax: 30 is below _damageMin (40)"},
        {"interval below bullet time", [](Files& f) { f["heroes.json"]["_heroConfigs"][1]["_attackSpeed"] = 0.25; },
         "heroes.json: /_heroConfigs/1/_attackSpeed: attack interval 0.25 must be above the bullet time 0.3"},
        {"interval equal to bullet time", [](Files& f) { f["heroes.json"]["_heroConfigs"][1]["_bulletTime"] = 1.1; },
         "heroes.json: /_heroConfigs/1/_attackSpeed: attack interval 1.1 must be above the bullet time 1.1"},
        {"shop hero for free", [](Files& f) { f["heroes.json"]["_heroConfigs"][0]["_priceBuy"] = 0; },
         "heroes.json: /_heroConfigs/0/_priceBuy: 0 is out of range 1..1000"},
        {"duplicate hero", [](Files& f) { f["heroes.json"]["_heroConfigs"][2]["_heroID"] = "Wolf"; },
         "heroes.json: /_heroConfigs/2/_heroID: Wolf is already listed at /_heroConfigs/0"},
        {"one exp row", [](Files& f) { f["exp.json"]["data"].erase(1); },
         "exp.json: /data: needs at least two rows (the first level-up reads row 1)"},
        {"zero exp to level", [](Files& f) { f["exp.json"]["data"][1]["exp"] = 0; },
         "exp.json: /data/1/exp: 0 is out of range 1..100000"},
        {"board limit zero", [](Files& f) { f["exp.json"]["data"][0]["maxHero"] = 0; },
         "exp.json: /data/0/maxHero: 0 is out of range 1..32"},
        {"rank weight above 100", [](Files& f) { f["exp.json"]["data"][1]["ratioHeroRank1"] = 101; },
         "exp.json: /data/1/ratioHeroRank1: 101 is out of range 0..100"},
        {"drawable rank without heroes", [](Files& f) { f["exp.json"]["data"][1]["ratioHeroRank3"] = 10; },
         "exp.json: /data/1/ratioHeroRank3: rank 3 can be drawn but heroes.json has no hero of rank 3"},
        {"all weights zero draw rank 4", [](Files& f) { f["exp.json"]["data"][0]["ratioHeroRank1"] = 0; },
         "exp.json: /data/0/ratioHeroRank4: rank 4 can be drawn but heroes.json has no hero of rank 4"},
        {"missing time", [](Files& f) { f["time.json"].erase("_timeReady"); },
         "time.json: /: missing field \"_timeReady\""},
        {"ready too short for the wave", [](Files& f) { f["time.json"]["_timeReady"] = 1; },
         "time.json: /_timeReady: 1 is out of range 2..3600"},
        {"waiting range empty", [](Files& f) { f["time.json"]["_timeWaitingMax"] = 2; },
         "time.json: /_timeWaitingMax: 2 must be above _timeWaitingMin (2)"},
        {"unknown map", [](Files& f) { f["maps.json"]["maps"][0]["m_idType"] = "Atlantis"; },
         "maps.json: /maps/0/m_idType: unknown map \"Atlantis\""},
        {"duplicate map", [](Files& f) { f["maps.json"]["maps"].push_back(f["maps.json"]["maps"][0]); },
         "maps.json: /maps/1/m_idType: Zelphy is already listed at /maps/0"},
        {"no maps", [](Files& f) { f["maps.json"]["maps"] = json::array(); }, "maps.json: /maps: needs at least one map"},
        {"level file missing",
         [](Files& f) {
             // Copies the valid Zelphy entry and then renames it. Without the new name the load
             // would stop at the duplicate map check and not reach the absent level file.
             f["maps.json"]["maps"].push_back(f["maps.json"]["maps"][0]);
             f["maps.json"]["maps"][1]["m_idType"] = "Crystal";
         },
         "levels/Crystal.json: cannot be read: No such file or directory"},
        {"map without levels", [](Files& f) { f["levels/Zelphy.json"]["m_levels"] = json::array(); },
         "levels/Zelphy.json: /m_levels: a map needs at least one level"},
        {"interval below its bound", [](Files& f) { f["heroes.json"]["_heroConfigs"][1]["_attackSpeed"] = 0.04; },
         "heroes.json: /_heroConfigs/1/_attackSpeed: 0.04 is out of range 0.05..60"},
        {"negative reward", [](Files& f) { f["levels/Zelphy.json"]["m_levels"][0]["m_rewardCash"] = -5; },
         "levels/Zelphy.json: /m_levels/0/m_rewardCash: -5 is out of range 0..1000000"},
        {"level without rounds",
         [](Files& f) { f["levels/Zelphy.json"]["m_levels"][0]["m_matchDataConfig"]["data"] = json::array(); },
         "levels/Zelphy.json: " + kWave + ": needs at least one round"},
        {"wave on the player's rows",
         [](Files& f) { f["levels/Zelphy.json"]["m_levels"][0]["m_matchDataConfig"]["data"][1]["_dataHeros"][0]["_node"]["x"] = 3; },
         "levels/Zelphy.json: " + kWave + "/1/_dataHeros/0/_node/x: row 3 is outside the enemy rows 4..7"},
        {"wave above the board",
         [](Files& f) { f["levels/Zelphy.json"]["m_levels"][0]["m_matchDataConfig"]["data"][0]["_dataHeros"][0]["_node"]["x"] = 8; },
         "levels/Zelphy.json: " + kWave + "/0/_dataHeros/0/_node/x: row 8 is outside the enemy rows 4..7"},
        {"wave beside the board",
         [](Files& f) { f["levels/Zelphy.json"]["m_levels"][0]["m_matchDataConfig"]["data"][0]["_dataHeros"][0]["_node"]["y"] = -1; },
         "levels/Zelphy.json: " + kWave + "/0/_dataHeros/0/_node/y: column -1 is outside the board 0..7"},
        {"two entries on one cell",
         [](Files& f) {
             // Moves ElfArcher, entry 1 of the second round, onto the cell Gorgos holds as entry
             // 0. The message gives the round by its index 1 and names the entry that came first.
             f["levels/Zelphy.json"]["m_levels"][0]["m_matchDataConfig"]["data"][1]["_dataHeros"][1]["_node"] = {{"x", 5}, {"y", 2}};
         },
         "levels/Zelphy.json: " + kWave + "/1/_dataHeros/1/_node: cell (5, 2) is already taken by entry 0 of this round"},
        {"wave type without a record",
         [](Files& f) { f["levels/Zelphy.json"]["m_levels"][0]["m_matchDataConfig"]["data"][0]["_dataHeros"][0]["_type"] = "Aurora"; },
         "levels/Zelphy.json: " + kWave + "/0/_dataHeros/0/_type: Aurora has no record in heroes.json"},
        {"wave level 4",
         [](Files& f) { f["levels/Zelphy.json"]["m_levels"][0]["m_matchDataConfig"]["data"][0]["_dataHeros"][0]["_level"] = 4; },
         "levels/Zelphy.json: " + kWave + "/0/_dataHeros/0/_level: 4 is out of range 1..3"},
        {"wave node missing",
         [](Files& f) { f["levels/Zelphy.json"]["m_levels"][0]["m_matchDataConfig"]["data"][0]["_dataHeros"][0].erase("_node"); },
         "levels/Zelphy.json: " + kWave + "/0/_dataHeros/0: missing field \"_node\""},
    };
    for (const auto& c : cases) {
        // Fresh content for each case keeps one fault from leaking into the next, so the message
        // can only come from this case's change.
        Files files = MinimalContent();
        c.breakIt(files);
        auto result = LoadFrom(files);
        // These checks don't stop the loop, so one run reports all failing cases, each by name. A
        // failed load must also give null content, so a caller can't pick up a half-filled result.
        EXPECT_FALSE(result) << c.name;
        EXPECT_EQ(result.Content(), nullptr) << c.name;
        EXPECT_EQ(result.Error(), c.message) << c.name;
    }
}

// A JSON value can't hold a syntax error, so this test prepares the texts itself and replaces one
// by hand.
TEST(ContentLoaderTest, InvalidJsonNamesFileLineAndColumn) {
    std::map<std::string, std::string> texts;
    for (const auto& [path, doc] : MinimalContent()) texts[path] = doc.dump(1);
    // The stray comma after the opening bracket is on the third line of this text, which is the
    // line number the message must give.
    texts["exp.json"] = "{\n \"passRound\": 1,\n \"data\": [,]\n}";
    auto result = LoadFrom(texts);
    ASSERT_FALSE(result);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the message. The column and the parser's own wording after it are left open.
    EXPECT_EQ(result.Error().rfind("exp.json: invalid JSON: parse error at line 3, column", 0), 0u) << result.Error();
}

// Uses the form of Load that takes a directory. With no content file to name, the message starts
// with the directory's path.
TEST(ContentLoaderTest, DirectoryThatDoesNotExist) {
    auto result = ContentLoader::Load(std::string("/nonexistent/ct-content"));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error(), "/nonexistent/ct-content: not a content directory");
}
