/*
 * Keeps the state of one match: hit points, coins, rounds, win streak, the heroes on both sides
 * and their trait counts. Setters store a value and then announce it through EventHandler, so
 * listeners follow changes without polling. A hero joining or leaving the player's board triggers
 * a full trait recount, and a join may also schedule a merge of equal heroes. Phase changes pay
 * income, record line-ups and switch music, while CheckHeroPrepare trims the board to the level's
 * limit. Init has to run before a match, since the manager carries its state from one scene to the
 * next.
 */
#include "match/BattleManager.h"

#include <algorithm>
#include <climits>

#include "economy/BoardSlotHero.h"
#include "economy/CoinCalculator.h"
#include "economy/ExpCalculator.h"
#include "economy/ExpConfig.h"
#include "economy/ShopNotice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "heroes/Hero.h"
#include "match/EventHandler.h"
#include "match/GameManager.h"
#include "match/MatchData.h"
#include "presentation/SceneObjectHelper.h"
#include "services/DataTracker.h"
#include "services/PrimaryAnalytics.h"
#include "services/SecondaryAnalytics.h"
#include "services/SoundManager.h"
#include "services/VideoAds.h"
#include "traits/ClassHeroHepler.h"
#include "traits/SpeciesHelper.h"
#include "traits/TraitCounter.h"
#include "ui/UIInterface.h"
#include "ui/UITextNotification.h"
#include "ui/UITopHud.h"

BattleManager::BattleManager() : m_cacheMatchData(std::make_unique<::MatchData>()) {}
BattleManager::~BattleManager() = default;

void BattleManager::SetHeroSelected(Hero* hero) { _heroSelected = hero; }

BattleManager::Counters BattleManager::GetCounters() const {
    return {_hp, _coin, _round, _roundsWin, _roundsLose, _countComboWin, _prevRoundStatus};
}

// Writes the fields directly instead of calling the setters, which would play sounds, send loss
// analytics and alter the streak while restoring. The announcements come after all fields are set,
// so a listener reading another counter sees the restored one.
void BattleManager::RestoreCounters(const Counters& c) {
    _hp = c.hp < 0 ? 0 : c.hp;
    _coin = c.coin;
    _round = c.round;
    _roundsWin = c.roundsWin;
    _roundsLose = c.roundsLose;
    _countComboWin = c.comboWin;
    _prevRoundStatus = c.prevRoundStatus;
    EventHandler::OnChangedHP(_hp);
    EventHandler::CoinUpdated(_coin);
    EventHandler::RoundUpdated(_round);
    EventHandler::OnChangeComboWin(_countComboWin);
}

void BattleManager::RestoreMatchData(const ::MatchData& data) { *m_cacheMatchData = data; }

// Steps run in a fixed order: the prepare callback while the old phase is still current, the
// phase's effects, the match-over test, and only then the store and the announcement. Listeners
// therefore find the new phase already in place, and a refused phase is neither stored nor
// announced.
void BattleManager::SetStatusBattle(::StatusBattle v) {
    if (v == ::StatusBattle::Prepare && _hp > 0 && onPrepareStarting) onPrepareStarting();
    // The phase's own effects run first, even when the phase is then refused.
    switch (v) {
        case ::StatusBattle::Prepare:
            SoundManager::PlayMusic(MusicID::BattlePrepare);
            break;
        case ::StatusBattle::Waiting:
            // Holds on every fifth round; 0 also divides evenly.
            if (_round % 5 == 0) VideoAds::Instance()->ShowAd();
            if (_expConfig) ExpCalculator::AddExp(_expConfig->passRound);
            // The calculator gets the balance as it stood before this income is added.
            SetCoin(Coin() + CoinCalculator::Calculate(_round, _countComboWin, _coin));
            break;
        case ::StatusBattle::Battle: {
            RoundData lineUp;
            for (auto& ref : _herosOnBoard)
                if (Hero* h = ref.Get()) lineUp.AddHero(HeroGameInfo(h->HeroType(), h->Node(), h->Level()));
            // A board without living heroes adds no entry to the match record.
            if (!lineUp.DataHero().empty()) m_cacheMatchData->Add(lineUp);
            SoundManager::PlayMusic(MusicID::BGInGame);
            break;
        }
        default:
            break;
    }
    if (IsMatchOver()) return;  // an ended match takes no further phase
    _statusBattle = v;
    SoundManager::PlaySound(SoundID::NewWay);
    EventHandler::StatusBattleUpdated(v);
}

void BattleManager::SetHP(int hp) {
    _hp = hp < 0 ? 0 : hp;
    EventHandler::OnChangedHP(_hp);
}

void BattleManager::SetCoin(int coin) {
    _coin = coin;
    EventHandler::CoinUpdated(coin);
    SoundManager::PlaySound(SoundID::CollectCoin);
}

void BattleManager::SetRound(int round) {
    _round = round;
    EventHandler::RoundUpdated(round);
}

void BattleManager::SetRoundWin(int count) {
    _roundsWin = count;
    SoundManager::PlaySound(SoundID::BattleWin);
    // Compares with the previous result before overwriting it. After a loss the first win leaves
    // the streak at 0, the second makes it 1 and the third 2.
    if (_prevRoundStatus == RoundStatus::Win) SetComboWin(ComboWin() + 1);
    _prevRoundStatus = RoundStatus::Win;
    EventHandler::OnRoundWin(count);
}

void BattleManager::SetRoundLose(int count) {
    // A loss set while the round is still 0 is counted but not reported to analytics.
    if (_round > 0) {
        const LevelSelected& sel = GameManager::levelSelected;
        if (sel.chapter) PrimaryAnalytics::Instance()->EventLose(sel.chapter->Id(), sel.indexLevel, _round);
        SecondaryAnalytics::RoundLose(_round);
    }
    _roundsLose = count;
    SoundManager::PlaySound(SoundID::BattleLose);
    _prevRoundStatus = RoundStatus::Lose;
    SetComboWin(0);
    EventHandler::OnRoundLose(count);
}

void BattleManager::SetComboWin(int count) {
    _countComboWin = count;
    EventHandler::OnChangeComboWin(count);
}

// Resuming sets the scale to 1, whatever it was before the pause.
void BattleManager::SetIsPauseGame(bool pause) { engine::Time::SetTimeScale(pause ? 0.f : 1.f); }

// Created on first use and kept hidden until a caller shows it. Returns null when the prefab or
// the object cannot be had, so callers must check; the next call then tries again.
UITextNotification* BattleManager::TextNotification() {
    if (!_textNotification) {
        const engine::Prefab& prefab = UITextNotification::GetPrefab();
        if (!prefab) return nullptr;
        engine::GameObject* go = SceneObjectHelper::CreateUI(prefab, transform());
        if (!go) return nullptr;
        go->SetActive(false);
        _textNotification = go->GetComponent<UITextNotification>();
    }
    return _textNotification.Get();
}

int BattleManager::HeroInBoardMax() const {
    const int level = ExpCalculator::Level();
    if (!_expConfig || level < 0 || level >= static_cast<int>(_expConfig->data.size())) {
        engine::Log::Error("battle: no level table row {} for the board limit", level);
        // Without a table row the board is in effect unlimited: CheckHeroPrepare finds no surplus
        // and returns early.
        return INT_MAX;
    }
    return _expConfig->data[level].maxHero;
}

// Leaves hit points and coins alone; Init sets those right after.
void BattleManager::ResetMatchState() {
    // The manager outlives scenes; a new match starts from the values it had when it was created.
    _enemyOnBoard.clear();
    _herosOnBoard.clear();
    _classEnemy.clear();
    _speciessEnemy.clear();
    _classHeros.clear();
    _speciessHero.clear();
    _round = 0;
    _matchPassed = false;
    _roundsWin = 0;
    _roundsLose = 0;
    _countComboWin = 0;
    // Starting from Win lets the very first win of a match already raise the streak to 1.
    _prevRoundStatus = RoundStatus::Win;
    _statusBattle = ::StatusBattle::Start;
    m_cacheMatchData = std::make_unique<::MatchData>();
    _heroSelected.Reset();
}

void BattleManager::Init() {
    ResetMatchState();
    ExpCalculator::Clear();
    SetCoin(1);
    // 50 stands only when no level is selected; otherwise the level's own figure replaces it. The
    // field is assigned directly, so no hit point change is announced here.
    _hp = 50;
    if (GameManager::levelSelected.levelData) _hp = GameManager::levelSelected.levelData->Hp();
    ExpCalculator::SetConfig(_expConfig);
    ExpCalculator::SetMaxLevel(_expConfig ? static_cast<int>(_expConfig->data.size()) : 0);
    EventHandler::OnExpUp(0);
}

void BattleManager::AddEnemy(Hero* hero) { _enemyOnBoard.emplace_back(hero); }

// Enemy traits are counted and activated before the enemies are reset, so the reset runs with this
// line-up's traits in place.
void BattleManager::OnEnemyStart() {
    OnCheckClassAndSpeciessEnemy();
    OnResetEnemy();
}

// Same type and same level, at most level 2: a level 3 hero never matches. Null on either side
// gives false, and a hero matches itself.
bool BattleManager::CheckSame(const Hero* a, const Hero* b) {
    return a && b && a->HeroType() == b->HeroType() && a->Level() == b->Level() && a->Level() <= 2 && b->Level() < 3;
}

// Appends matches to the list. A hero already on the board is counted too, so a result of 3 means
// itself and two others.
int BattleManager::OnCheckSameHero(Hero* hero, std::vector<engine::Ref<Hero>>& same) const {
    int count = 0;
    for (auto& ref : _herosOnBoard)
        if (Hero* e = ref.Get(); e && CheckSame(hero, e)) {
            same.emplace_back(e);
            ++count;
        }
    return count;
}

void BattleManager::OnHeroJoinBoard(Hero* hero) { OnHeroJoinBoard(hero, _herosOnBoard.size()); }

void BattleManager::OnHeroJoinBoard(Hero* hero, size_t at) {
    // A position past the end is cut to the end: 9 on a board of four entries appends.
    _herosOnBoard.emplace(_herosOnBoard.begin() + static_cast<std::ptrdiff_t>(std::min(at, _herosOnBoard.size())), hero);
    std::vector<engine::Ref<Hero>> same;
    int count = OnCheckSameHero(hero, same);
    OnCheckClassAndSpeciess();
    if (count >= 3) {
        engine::Ref<Hero> kept = hero;
        // The merge waits, so heroes are captured as references that MergeStep checks again; any
        // of them may have gone by then.
        SceneObjectHelper::DelayCall(gameObject(), kMergeDelay, [this, kept, same] { MergeStep(kept, same); });
    }
    EventHandler::OnChangeHeroInBoard(LengthHero());
}

void BattleManager::MergeStep(engine::Ref<Hero> hero, std::vector<engine::Ref<Hero>> same) {
    // Only copies still standing on the board take part: one sold, merged elsewhere or dragged
    // to the bench during the delay is left alone, and without three the merge is off.
    auto onBoard = [this](Hero* h) {
        return h && h->IsOnBoard() && std::any_of(_herosOnBoard.begin(), _herosOnBoard.end(), [h](auto& r) { return r.Get() == h; });
    };
    if (!onBoard(hero.Get())) return;
    // The levels are compared again as well, because a copy may have levelled up during the delay.
    // The kept hero is in this list too, hence the test for three below.
    std::erase_if(same, [&](auto& e) { return !onBoard(e.Get()) || !CheckSame(hero.Get(), e.Get()); });
    if (same.size() < 3) return;
    ++_mergeCount;
    // Every copy leaves the board, the kept hero included; the others are then absorbed into it.
    for (auto& e : same) {
        OnHeroBackBoard(e.Get());
        if (e && e.Get() != hero.Get()) e->OnGross(hero.Get());
    }
    // The level has to rise before the hero rejoins, because joining looks for equals again. Three
    // level 1 heroes become one of level 2, and if two more of that type and level stand there,
    // another merge is scheduled.
    hero->OnLevelUp();
    OnHeroJoinBoard(hero.Get());
}

void BattleManager::OnHeroBackBoard(Hero* hero) {
    if (!hero || !hero->IsAlive()) {
        engine::Log::Info("NUll remove");
        return;
    }
    // Also drops references whose hero no longer exists.
    std::erase_if(_herosOnBoard, [&](auto& r) { return r.Get() == hero || !r; });
    OnCheckClassAndSpeciess();
    EventHandler::OnChangeHeroInBoard(LengthHero());
}

void BattleManager::OnResetAllHeroPrepare() {
    auto heroes = _herosOnBoard;  // a reset may change the board list
    for (auto& h : heroes)
        if (h) h->OnReset();
}

void BattleManager::OnHeroStart() {
    // Iterates over a copy, so a start that changes the board list cannot disturb the loop.
    auto heroes = _herosOnBoard;
    for (auto& h : heroes)
        if (h) h->OnStart();
}

// Sorts the board itself in place, lowest level first and lowest rank first within a level. Level
// and rank pairs (2,1), (1,3), (1,1) end as (1,1), (1,3), (2,1). Pairs with a dead reference are
// skipped.
void BattleManager::SortLevelRank() {
    auto& v = _herosOnBoard;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j) {
            Hero* a = v[i].Get();
            Hero* b = v[j].Get();
            if (!a || !b) continue;
            if (b->Level() < a->Level() || (b->Level() == a->Level() && b->Rank() < a->Rank())) std::swap(v[i], v[j]);
        }
}

void BattleManager::CheckHeroPrepare() {
    std::erase_if(_herosOnBoard, [](auto& r) { return !r; });
    const int n = LengthHero();
    const int m = HeroInBoardMax();
    if (n <= m) return;
    SortLevelRank();
    // After sorting, the weakest heroes are in front: with seven on the board and a limit of five,
    // the first two go. They are copied out because OnHeroBackBoard erases from the board list.
    std::vector<engine::Ref<Hero>> surplus(_herosOnBoard.begin(), _herosOnBoard.begin() + (n - m));
    for (auto& h : surplus) OnHeroBackBoard(h.Get());
    BoardSlotHero* bench = slotHero.Get();
    int benched = 0, lost = 0;
    // Runs backwards, so the strongest of the surplus get the free bench slots and the weakest are
    // the ones lost when it fills up.
    for (auto it = surplus.rbegin(); it != surplus.rend(); ++it) {
        if (!*it) continue;
        // A full bench (or none) leaves the surplus nowhere to go: it leaves play, unpaid.
        if (!bench || bench->IsFull()) {
            (*it)->OnKill(true);
            ++lost;
        } else {
            (*it)->OnBackSlot(bench->GetEmptySlot(), false, true);
            ++benched;
        }
    }
    // Heroes gone from the board without a word look like a fault: say where they went.
    std::string text = "Board limit: ";
    // With one hero benched and two lost, the text reads "Board limit: 1 hero back to the bench, 2
    // heroes lost (bench full)".
    if (benched > 0) text += std::to_string(benched) + (benched == 1 ? " hero" : " heroes") + " back to the bench";
    if (benched > 0 && lost > 0) text += ", ";
    if (lost > 0) text += std::to_string(lost) + (lost == 1 ? " hero" : " heroes") + " lost (bench full)";
    UITopHud* hud = UIInterface::Get<UITopHud>();
    engine::Text* status = hud ? hud->GetLayout().textStausBattle.Get() : nullptr;
    ShopNotice::Show(text, status ? status->rectTransform() : nullptr, {0.f, -60.f, 0.f});
}

// The level index counts from 0 and is reported from 1, so index 0 is tracked as 1.
void BattleManager::MatchDataTracker(bool isWin) {
    const LevelSelected& sel = GameManager::levelSelected;
    if (sel.chapter)
        DataTracker::Track(sel.chapter->Id(), sel.indexLevel + 1, _round, isWin, m_cacheMatchData->ToJson());
    else
        engine::Log::Info("battle: no level selected, match record not tracked");
    // Cleared even when nothing was tracked, so these line-ups do not run into the next record.
    m_cacheMatchData->Clear();
}

// Recounts from the whole board instead of adjusting by one hero. Both helpers are initialised
// first, then fed the new counts.
void BattleManager::OnCheckClassAndSpeciess() {
    ClassHeroHepler::Init();
    SpeciesHelper::Init();
    std::vector<Hero*> list = TraitCounter::DistinctHeroTypes(_herosOnBoard);
    OnCheckClassHero(list);
    OnCheckSpecies(list);
}

// The stored counts are replaced, each one is passed to the helper, and the display is refreshed
// once after the last.
void BattleManager::OnCheckClassHero(const std::vector<Hero*>& list) {
    _classHeros = TraitCounter::CountClasses(list);
    for (const ClassHeroInfo& info : _classHeros) ClassHeroHepler::CheckData(info);
    ClassHeroHepler::OnShowUI();
}

void BattleManager::OnCheckSpecies(const std::vector<Hero*>& list) {
    _speciessHero = TraitCounter::CountSpecies(list);
    for (const SpeciesHeroInfo& info : _speciessHero) SpeciesHelper::CheckData(info);
    SpeciesHelper::OnShowUI();
}

// The enemy side has its own helper state and no display step. Attributes are activated only after
// both classes and species have been counted.
void BattleManager::OnCheckClassAndSpeciessEnemy() {
    ClassHeroHepler::InitEnemy();
    SpeciesHelper::InitEnemy();
    std::vector<Hero*> list = TraitCounter::DistinctHeroTypes(_enemyOnBoard);
    OnCheckClassEnemy(list);
    OnCheckSpeciesEnemy(list);
    ClassHeroHepler::OnCheckActiveAttributeClassEnemy();
    SpeciesHelper::OnCheckActiveAttributeSpeciesEnemy();
}

void BattleManager::OnCheckClassEnemy(const std::vector<Hero*>& list) {
    _classEnemy = TraitCounter::CountClasses(list);
    for (const ClassHeroInfo& info : _classEnemy) ClassHeroHepler::CheckDataEnemy(info);
}

void BattleManager::OnCheckSpeciesEnemy(const std::vector<Hero*>& list) {
    _speciessEnemy = TraitCounter::CountSpecies(list);
    for (const SpeciesHeroInfo& info : _speciessEnemy) SpeciesHelper::CheckDataEnemy(info);
}
