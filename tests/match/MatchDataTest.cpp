/*
 * Checks the data that says which heroes stand where in each round: its JSON form, the offline
 * config that picks a round, and the loader that parses text and keeps the result. kRecorded and
 * RecordedMatch are the same match as text and as objects, and tests convert between them and
 * compare the exact text. MatchData::FromJson reports failure through its return value and an
 * error text, while MatchDataLoader logs the error and returns null.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/MatchData.h"
#include "match/MatchDataLoader.h"
#include "match/MatchDataOfflineConfig.h"
#include "support/EngineFixture.h"

namespace {

// Types are stored as numbers: 3 is Mon_GoblinWizard and 17 is DemonBladeLord, as RecordedMatch
// shows. Renumbering the enum, renaming a key or reordering the fields would break this text.
const char* kRecorded =
    R"({"m_rounds":[{"_dataHeros":[{"_type":3,"_node":{"x":0,"y":2},"_level":1},{"_type":17,"_node":{"x":1,"y":5},"_level":2}]}]})";

MatchData RecordedMatch() {
    RoundData round;
    round.AddHero(HeroGameInfo(HeroType::Mon_GoblinWizard, {0, 2}, 1));
    round.AddHero(HeroGameInfo(HeroType::DemonBladeLord, {1, 5}, 2));
    MatchData match;
    match.Add(round);
    return match;
}

// Builds a round of level 1 wolves that differ only in their nodes, so a test can tell rounds
// apart by node.
RoundData Round(std::vector<engine::Vector2Int> nodes) {
    RoundData r;
    for (auto n : nodes) r.AddHero(HeroGameInfo(HeroType::Wolf, n, 1));
    return r;
}

}  // namespace

TEST(MatchDataTest, TextForms) {
    EXPECT_EQ(HeroGameInfo(HeroType::Aurora, {2, 3}, 1).ToString(), "Aurora_(2, 3)_1");
    EXPECT_EQ(HeroGameInfo(HeroType::Wolf, {-1, 10}, 3).ToString(), "Wolf_(-1, 10)_3");
    EXPECT_EQ(RoundData().ToString(), "0_0");
}

TEST(MatchDataTest, JsonFormIsByteExact) {
    EXPECT_EQ(RecordedMatch().ToJson(), kRecorded);
    EXPECT_EQ(MatchData().ToJson(), R"({"m_rounds":[]})");
}

TEST(MatchDataTest, ClearEmptiesEveryRoundButKeepsTheRounds) {
    MatchData match = RecordedMatch();
    // A second round is added so that clearing is seen to reach every round, not just the first.
    match.Add(Round({{0, 0}}));
    match.Clear();
    EXPECT_EQ(match.ToJson(), R"({"m_rounds":[{"_dataHeros":[]},{"_dataHeros":[]}]})");
}

TEST(MatchDataTest, ReadsItsOwnFormBack) {
    MatchData read;
    std::string error;
    ASSERT_TRUE(MatchData::FromJson(kRecorded, read, error)) << error;
    EXPECT_EQ(read.ToJson(), kRecorded);
    ASSERT_EQ(read.Rounds().size(), 1u);
    EXPECT_EQ(read.Rounds()[0].DataHero()[1].Type(), HeroType::DemonBladeLord);
    EXPECT_EQ(read.Rounds()[0].DataHero()[1].Node(), (engine::Vector2Int{1, 5}));
}

TEST(MatchDataTest, MissingFieldsKeepTheirInitialValues) {
    MatchData read;
    std::string error;
    // The first round lacks its hero list, and the only hero of the second lacks type and node;
    // both are accepted.
    ASSERT_TRUE(MatchData::FromJson(R"({"m_rounds":[{},{"_dataHeros":[{"_level":2}]}]})", read, error)) << error;
    ASSERT_EQ(read.Rounds().size(), 2u);
    EXPECT_TRUE(read.Rounds()[0].DataHero().empty());
    const HeroGameInfo& h = read.Rounds()[1].DataHero()[0];
    EXPECT_EQ(h.Type(), HeroType::None);
    EXPECT_EQ(h.Node(), (engine::Vector2Int{0, 0}));
    EXPECT_EQ(h.Level(), 2);
    // read still holds two rounds here, so this also shows that a successful read replaces the old
    // content instead of adding to it.
    ASSERT_TRUE(MatchData::FromJson("{}", read, error));
    EXPECT_TRUE(read.Rounds().empty());
}

TEST(MatchDataTest, BrokenTextIsRefusedAndLosesNothing) {
    // Each error is a fragment to look for in the message. For a bad value it starts with the path
    // to it, with indices from zero. The level 99999999999 is too large for a 32-bit int and is
    // refused rather than cut down.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"m_rounds\":[", "invalid JSON"},
        {"[]", "must be a JSON object"},
        {R"({"m_rounds":{}})", "/m_rounds: must be an array"},
        {R"({"m_rounds":[{"_dataHeros":[{"_type":"Wolf"}]}]})", "/m_rounds/0/_dataHeros/0/_type: must be a whole number"},
        {R"({"m_rounds":[{"_dataHeros":[{"_type":42}]}]})", "/m_rounds/0/_dataHeros/0/_type: 42 is not a hero type"},
        {R"({"m_rounds":[{"_dataHeros":[{"_node":{"x":1.5}}]}]})", "/m_rounds/0/_dataHeros/0/_node/x: must be a whole number"},
        {R"({"m_rounds":[{"_dataHeros":[{"_level":99999999999}]}]})", "/m_rounds/0/_dataHeros/0/_level: must be a whole number"},
    };
    for (auto c : cases) {
        // Filled afresh for each case, so a failed read that had already changed part of its
        // output would be caught.
        MatchData kept = RecordedMatch();
        std::string error;
        EXPECT_FALSE(MatchData::FromJson(c.text, kept, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(kept.ToJson(), kRecorded) << c.text;
    }
}

TEST(MatchDataOfflineConfigTest, GetDataClampsAndFlagsTheLastRound) {
    // The y of the node marks the round: 0, 1 and 2 for rounds 1, 2 and 3. Round numbers count
    // from one, so -3 and 0 fall back to the first round and 7 to the third.
    MatchDataOfflineConfig config({Round({{4, 0}}), Round({{4, 1}}), Round({{4, 2}})});
    const struct {
        int round;
        int column;
        bool endMatch;
    } cases[] = {{-3, 0, false}, {0, 0, false}, {1, 0, false}, {2, 1, false}, {3, 2, true}, {7, 2, true}};
    for (auto c : cases) {
        // Cleared on every pass, because GetData sets the flag at the last round but leaves it
        // alone before that.
        bool isEndMatch = false;
        const RoundData* data = config.GetData(c.round, isEndMatch);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->DataHero()[0].Node().y, c.column) << "round " << c.round;
        EXPECT_EQ(isEndMatch, c.endMatch) << "round " << c.round;
    }
    bool stays = true;  // left alone before the last round
    config.GetData(1, stays);
    EXPECT_TRUE(stays);
}

TEST(MatchDataOfflineConfigTest, EmptyAssetGivesNoneAndEndsTheMatch) {
    MatchDataOfflineConfig empty;
    bool isEndMatch = false;
    // There is no round to clamp to, so callers must be ready for null even though the round
    // number is valid.
    EXPECT_EQ(empty.GetData(1, isEndMatch), nullptr);
    EXPECT_TRUE(isEndMatch);
}

TEST(MatchDataOfflineConfigTest, CheckDataLogsRoundIndexAndLaterEntry) {
    // Each logged line gives the round's index from zero, the index of the later of two heroes on
    // one node, and that node. In round 2 the node (2, 3) sits at 1 and 4, giving "2_4__(2, 3)".
    // Round 3 has three equal nodes, so the pairs 0-1, 0-2 and 1-2 log 1, 2 and 2.
    MatchDataOfflineConfig config({Round({{4, 0}}), Round({{4, 1}, {4, 2}}),
                                   Round({{5, 5}, {2, 3}, {6, 6}, {7, 7}, {2, 3}}),
                                   Round({{1, 1}, {1, 1}, {1, 1}})});
    engine::LogCapture log;
    config.CheckData();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"2_4__(2, 3)", "3_1__(1, 1)", "3_2__(1, 1)", "3_2__(1, 1)"}));
}

class MatchDataLoaderTest : public ct::test::EngineFixture {};

TEST_F(MatchDataLoaderTest, LoadsKeepsAndRefusesBrokenText) {
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<MatchDataLoader>();
    EXPECT_EQ(loader->Load(), nullptr);  // nothing set, nothing kept

    loader->SetJsonMatchData(std::string(kRecorded));
    auto first = loader->Load();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ToJson(), kRecorded);
    EXPECT_EQ(loader->Current(), first);

    // Having no text is not an error: Load then hands back the match it kept from the last good
    // read.
    loader->SetJsonMatchData(std::nullopt);
    EXPECT_EQ(loader->Load(), first);  // the kept one

    // Broken text, unlike absent text, does not fall back on the kept match: Load returns null and
    // logs once, while Current still gives the earlier match.
    loader->SetJsonMatchData(std::string("not json"));
    engine::LogCapture log;
    EXPECT_EQ(loader->Load(), nullptr);
    EXPECT_EQ(log.Count("MatchDataLoader: invalid JSON"), 1u);
    EXPECT_EQ(loader->Current(), first);
}
