#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sstream>
#include <string>
#include <vector>

#include "economy/ShopFixture.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "match/EventHandler.h"
#include "match/GameStatics.h"
#include "match/MatchSave.h"

namespace {

using ct::test::ShopFixture;

/// What a match does, frame by frame from a Prepare on: phases, rounds, hit points, coins and
/// the board's count, each with its frame.
class EventLog {
public:
    explicit EventLog(int fromFrame) : _from(fromFrame) {
        EventHandler::onStatusBattleUpdated.Add(this, &EventLog::Phase);
        EventHandler::onRoundWin.Add(this, &EventLog::Win);
        EventHandler::onRoundLose.Add(this, &EventLog::Lose);
        EventHandler::onChangedHP.Add(this, &EventLog::Hp);
        EventHandler::onCoinUpdated.Add(this, &EventLog::Coin);
        EventHandler::onChangedHeroInBoard.Add(this, &EventLog::Board);
    }
    ~EventLog() {
        EventHandler::onStatusBattleUpdated.Remove(this, &EventLog::Phase);
        EventHandler::onRoundWin.Remove(this, &EventLog::Win);
        EventHandler::onRoundLose.Remove(this, &EventLog::Lose);
        EventHandler::onChangedHP.Remove(this, &EventLog::Hp);
        EventHandler::onCoinUpdated.Remove(this, &EventLog::Coin);
        EventHandler::onChangedHeroInBoard.Remove(this, &EventLog::Board);
    }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    void Note(const std::string& what, int value) {
        _lines.push_back(std::to_string(engine::Time::frameCount() - _from) + " " + what + " " + std::to_string(value));
    }
    void Phase(StatusBattle s) { Note("phase", static_cast<int>(s)); }
    void Win(int n) { Note("win", n); }
    void Lose(int n) { Note("lose", n); }
    void Hp(int n) { Note("hp", n); }
    void Coin(int n) { Note("coin", n); }
    void Board(int n) { Note("board", n); }
    int _from;
    std::vector<std::string> _lines;
};

struct Case {
    const char* name;
    uint32_t seed;
    bool lockShop;    // offers left unbought and locked at the save
    bool mergeAfter;  // two copies kept; the third bought after the save merges
};

class MatchSaveTest : public ShopFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        times->SetTimePrepare(6);
        MatchSave::SetContent(content);
        MatchSave::Install();
        MatchSave::SetEnabled(true);
    }
    void TearDown() override {
        MatchSave::TakePending();
        BattleManager::onPrepareStarting = nullptr;
        ShopFixture::TearDown();
    }

    void StartLevel() {
        GameManager::levelSelected = *content->SelectLevel(IdMapSelection::Zelphy, 0);
        StartMatch(Waves(1));  // the selected level's own waves are the ones fought
        ASSERT_GE(FramesUntilPhase(StatusBattle::Prepare), 0);
        bench = battle->slotHero.Get();
        shop = engine::FindObjectOfType<UIRandomHero>();
        ASSERT_TRUE(bench && shop);
    }

    /// The board and bench as text: type, level and place of every hero.
    std::string Heroes() const {
        std::ostringstream out;
        for (auto& h : battle->HeroOnBoard())
            if (h) out << ToString(h->HeroType()) << h->Level() << "@" << h->Node().x << "," << h->Node().y << " ";
        for (SlotHero* s : bench->Slots())
            if (Hero* h = s->Hero()) out << ToString(h->HeroType()) << h->Level() << "#" << s->SlotID() << " ";
        return out.str();
    }

    /// The part played after the save, the same in both runs: buys, drops and two more rounds.
    std::vector<std::string> PlayOn(const Case& c) {
        EventLog log(engine::Time::frameCount());
        engine::World::RunFrames(15);
        if (c.mergeAfter) {
            Buy(HeroType::Wolf);
            CloseShop();
            EXPECT_EQ(Run("drag slot:1 " + Cell(0, 4)), "");
            EXPECT_EQ(Run("drag slot:2 " + Cell(0, 5)), "");
            engine::World::RunFrames(30);  // the merge's 0.3 s
        } else {
            CloseShop();
        }
        for (int round = 0; round < 2; ++round) {
            battle->SetStatusBattle(StatusBattle::Ready);
            EXPECT_GE(FramesUntilPhase(StatusBattle::Waiting, 200.f), 0);
            EXPECT_GE(FramesUntilPhase(StatusBattle::Prepare, 60.f), 0);
            engine::World::RunFrames(20);
        }
        std::vector<std::string> lines = log.Lines();
        lines.push_back("heroes " + Heroes());
        return lines;
    }
};

// A match continued from its save plays on exactly as the match that was never stopped: the
// same events at the same frames, the same heroes at the end.
TEST_P(MatchSaveTest, ContinuedMatchPlaysOnAsTheUninterruptedOne) {
    const Case& c = GetParam();
    engine::Random::SeedAll(c.seed);
    StartLevel();
    engine::World::RunFrames(15);
    Buy(HeroType::Wolf);
    if (c.mergeAfter) Buy(HeroType::Wolf);
    CloseShop();
    ASSERT_EQ(Run("drag slot:1 " + Cell(0, 3)), "");
    if (c.lockShop) {
        shop->Show(true);
        engine::World::RunFrames(15);
        ASSERT_EQ(Run("click shop.lock"), "");
        CloseShop();
    }
    battle->SetStatusBattle(StatusBattle::Ready);
    ASSERT_GE(FramesUntilPhase(StatusBattle::Waiting, 200.f), 0);
    ASSERT_GE(FramesUntilPhase(StatusBattle::Prepare, 60.f), 0);
    const std::string saved = engine::PlayerPrefs::GetString(MatchSave::kKey, "");
    ASSERT_FALSE(saved.empty());
    const std::string heroesAtSave = Heroes();
    if (c.lockShop) {
        EXPECT_TRUE(shop->IsLock());
    }
    std::vector<std::string> uninterrupted = PlayOn(c);

    // As after a restart: every piece of state gone, the save read back and continued.
    GameStatics::ResetAll();
    engine::Random::SeedAll(c.seed + 1000);  // whatever the new run draws before, the save decides
    std::string error;
    std::optional<MatchSnapshot> save = MatchSave::Decode(saved, error);
    ASSERT_TRUE(save) << error;
    MatchSave::SetPending(*save);
    StartLevel();
    EXPECT_EQ(Heroes(), heroesAtSave);
    if (c.lockShop) {
        EXPECT_TRUE(shop->IsLock());
    }
    std::vector<std::string> continued = PlayOn(c);
    EXPECT_EQ(continued, uninterrupted);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchSaveTest,
                         ::testing::Values(Case{"Plain", 3, false, false}, Case{"LockedShop", 7, true, false},
                                           Case{"MergeAfter", 11, false, true}, Case{"LockedAndMerge", 23, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class MatchSaveStoreTest : public ct::test::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        MatchSave::SetContent(content);
        MatchSave::Install();
        MatchSave::SetEnabled(true);
        GameManager::levelSelected = *content->SelectLevel(IdMapSelection::Crystal, 2);
        Start();  // its first Prepare saves
        saved = engine::PlayerPrefs::GetString(MatchSave::kKey, "");
        ASSERT_FALSE(saved.empty());
    }
    void TearDown() override {
        BattleManager::onPrepareStarting = nullptr;
        ShopFixture::TearDown();
    }
    /// Keys of the store that start with `prefix`, read from the file itself.
    static std::vector<std::string> KeysStartingWith(const std::string& prefix) {
        std::vector<std::string> keys;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(engine::PlayerPrefs::StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db, "SELECT key FROM prefs WHERE substr(key, 1, length(?1)) = ?1", -1, &q, nullptr);
            sqlite3_bind_text(q, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(q) == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
            sqlite3_finalize(q);
        }
        sqlite3_close(db);
        return keys;
    }
    static std::string Replace(std::string text, const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
    std::string saved;
};

TEST_F(MatchSaveStoreTest, ASaveDescribesItsMatchAndDeletingItLeavesNothingToContinue) {
    std::optional<MatchSnapshot> save = MatchSave::Load();
    ASSERT_TRUE(save);
    EXPECT_EQ(MatchSave::Describe(*save), "Crystal level 3, round 1");
    EXPECT_EQ(save->counters.hp, battle->HP());
    MatchSave::Delete();
    EXPECT_FALSE(MatchSave::Load());
    EXPECT_TRUE(KeysStartingWith(std::string(MatchSave::kKey) + ".").empty());  // deleting is not damage
}

// Every kind of damage is refused with its reason; a stored one is moved aside, kept, and never offered.
TEST_F(MatchSaveStoreTest, DamagedSavesAreRefusedAndMovedAside) {
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"truncated", saved.substr(0, saved.size() / 2), "not a JSON object"},
        {"edited", Replace(saved, "\"coin\":", "\"coin\":9"), "check does not match"},
        {"older format", Replace(saved, "{\"format\":1", "{\"format\":0"), "format 0"},
        {"other content", Replace(saved, "\"content\":\"", "\"content\":\"0"), "other game content"},
        {"not a save", "[1,2,3]", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(MatchSave::Decode(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    engine::PlayerPrefs::SetString(MatchSave::kKey, cases[1].text);
    EXPECT_FALSE(MatchSave::Load());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(MatchSave::kKey));
    std::vector<std::string> aside = KeysStartingWith(std::string(MatchSave::kKey) + ".unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetString(aside[0], ""), cases[1].text);
    EXPECT_FALSE(MatchSave::Continue());
}

}  // namespace
