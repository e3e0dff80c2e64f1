#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "match/RoundStatus.h"
#include "match/Singleton.h"
#include "match/StatusBattle.h"
#include "traits/ClassHeroInfo.h"
#include "traits/SpeciesHeroInfo.h"

class BoardSlotHero;
struct ExpConfig;
class Hero;
class MatchData;
class UITextNotification;

/// The state of one match: phase, hit points, coins, rounds and streaks, the player's heroes on
/// the board and the recorded line-ups. Setters carry the side effects of a change (events,
/// sounds, music, adverts, income). Init puts every match counter back to its starting value.
class BattleManager : public Singleton<BattleManager> {
public:
    BattleManager();
    ~BattleManager() override;

    // Properties.
    ::StatusBattle StatusBattle() const { return _statusBattle; }
    /// Runs the phase's effects, then stores and announces it unless the match is over.
    void SetStatusBattle(::StatusBattle v);
    /// The match was passed (its last round fought with hit points left): no phase follows.
    void SetMatchPassed() { _matchPassed = true; }
    /// Passed, or lost with the hit points at 0.
    bool IsMatchOver() const { return _matchPassed || _hp <= 0; }
    int HP() const { return _hp; }
    void SetHP(int hp);
    int Coin() const { return _coin; }
    void SetCoin(int coin);
    int Round() const { return _round; }
    void SetRound(int round);
    int RoundWin() const { return _roundsWin; }
    void SetRoundWin(int count);
    int RoundLose() const { return _roundsLose; }
    void SetRoundLose(int count);
    int ComboWin() const { return _countComboWin; }
    void SetComboWin(int count);
    RoundStatus PrevRoundStatus() const { return _prevRoundStatus; }
    void SetPrevRoundStatus(RoundStatus s) { _prevRoundStatus = s; }
    Hero* HeroSelected() const { return _heroSelected.Get(); }
    void SetHeroSelected(Hero* hero);
    /// Pausing stops every match timer and delayed call (time scale 0).
    void SetIsPauseGame(bool pause);
    /// The floating message of the match, made on first use.
    UITextNotification* TextNotification();
    /// Most heroes allowed on the board at the player's level.
    int HeroInBoardMax() const;
    const std::vector<engine::Ref<Hero>>& HeroOnBoard() const { return _herosOnBoard; }
    const std::vector<engine::Ref<Hero>>& EnemyOnBoard() const { return _enemyOnBoard; }
    int LengthHero() const { return static_cast<int>(_herosOnBoard.size()); }
    int LengthEnemy() const { return static_cast<int>(_enemyOnBoard.size()); }
    bool IsBattle() const { return _statusBattle == ::StatusBattle::Battle; }
    bool IsPrepare() const { return _statusBattle == ::StatusBattle::Prepare; }
    bool IsReady() const { return _statusBattle == ::StatusBattle::Ready; }
    bool IsWaiting() const { return _statusBattle == ::StatusBattle::Waiting; }

    // Editor data.
    const std::shared_ptr<const ExpConfig>& GetExpConfig() const { return _expConfig; }
    void SetExpConfig(std::shared_ptr<const ExpConfig> config) { _expConfig = std::move(config); }
    /// The line-ups recorded in this match.
    const ::MatchData& CacheMatchData() const { return *m_cacheMatchData; }

    /// The match counters, for a save; RestoreCounters puts them back without the sounds and
    /// streak rules of the setters, announcing them through the usual events.
    struct Counters {
        int hp = 0, coin = 0, round = 0, roundsWin = 0, roundsLose = 0, comboWin = 0;
        RoundStatus prevRoundStatus = RoundStatus::Win;
    };
    Counters GetCounters() const;
    void RestoreCounters(const Counters& c);
    void RestoreMatchData(const ::MatchData& data);
    /// Called when a Prepare is about to begin (before its effects), while the hit points are
    /// above 0: the moment a match is saved.
    static inline void (*onPrepareStarting)() = nullptr;

    // Operations.
    void Init();
    void AddEnemy(Hero* hero);
    void OnResetEnemy() { _enemyOnBoard.clear(); }
    void OnEnemyStart();
    void OnHeroJoinBoard(Hero* hero);
    /// The same, at place `at` of the board list (an undone sale takes its old place back).
    void OnHeroJoinBoard(Hero* hero, size_t at);
    void OnHeroBackBoard(Hero* hero);
    /// Collects every board hero that merges with hero (hero included); returns their number.
    int OnCheckSameHero(Hero* hero, std::vector<engine::Ref<Hero>>& same) const;
    static bool CheckSame(const Hero* a, const Hero* b);
    void OnResetAllHeroPrepare();
    void OnResetHero() { _heroSelected.Reset(); }
    void CheckHeroPrepare();
    void SortLevelRank();
    void OnReset() { _herosOnBoard.clear(); }
    void OnHeroStart();
    void MatchDataTracker(bool isWin);

    // Trait counts: different hero types per class and species on each side.
    /// Recounts the player's board, rebuilds the player's rows and raises the panel events.
    void OnCheckClassAndSpeciess();
    void OnCheckClassHero(const std::vector<Hero*>& list);
    void OnCheckSpecies(const std::vector<Hero*>& list);
    /// Counts the wave just placed and builds the enemy's trait effects at once.
    void OnCheckClassAndSpeciessEnemy();
    void OnCheckClassEnemy(const std::vector<Hero*>& list);
    void OnCheckSpeciesEnemy(const std::vector<Hero*>& list);
    const std::vector<ClassHeroInfo>& ClassHeros() const { return _classHeros; }
    const std::vector<SpeciesHeroInfo>& SpeciessHero() const { return _speciessHero; }
    const std::vector<ClassHeroInfo>& ClassEnemy() const { return _classEnemy; }
    const std::vector<SpeciesHeroInfo>& SpeciessEnemy() const { return _speciessEnemy; }

    static constexpr float kMergeDelay = 0.3f;
    /// Merges completed in this match (an undo never reaches back past one).
    int MergeCount() const { return _mergeCount; }

    /// The bench of the running match; the bench writes itself here when it starts.
    engine::Ref<BoardSlotHero> slotHero;

private:
    void MergeStep(engine::Ref<Hero> hero, std::vector<engine::Ref<Hero>> same);
    void ResetMatchState();

    std::vector<engine::Ref<Hero>> _enemyOnBoard;
    std::vector<ClassHeroInfo> _classEnemy;
    std::vector<SpeciesHeroInfo> _speciessEnemy;
    std::vector<engine::Ref<Hero>> _herosOnBoard;
    std::vector<ClassHeroInfo> _classHeros;
    std::vector<SpeciesHeroInfo> _speciessHero;
    int _hp = 0;
    bool _matchPassed = false;
    int _coin = 0;
    int _round = 0;
    int _roundsWin = 0;
    int _roundsLose = 0;
    int _countComboWin = 0;
    RoundStatus _prevRoundStatus = RoundStatus::Win;
    ::StatusBattle _statusBattle = ::StatusBattle::Start;
    std::unique_ptr<::MatchData> m_cacheMatchData;
    engine::Ref<UITextNotification> _textNotification;
    std::shared_ptr<const ExpConfig> _expConfig;
    engine::Ref<Hero> _heroSelected;
    int _mergeCount = 0;
};
