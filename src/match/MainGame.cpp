/*
 * Drives the match scene by phases: Start writes the first one, and OnStatusBattleUpdated answers
 * each phase announced on the event bus. For a fight, OnStartBattle gathers both sides into lists
 * and counts, OnHeroDie counts the fallen down, and Decide closes the round and raises the score.
 * isWin and isLose are the shared guard that lets a round be decided once; Prepare clears them.
 * Work that has to wait is queued as delayed calls on this scene object.
 */
#include "match/MainGame.h"

#include "board/BoardManager.h"
#include "board/TouchManager.h"
#include "debug/DebugKeys.h"
#include "economy/ExpCalculator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "heroes/Enemy.h"
#include "heroes/Hero.h"
#include "heroes/Player.h"
#include "match/BattleManager.h"
#include "match/BattleMeters.h"
#include "match/BattleSpeed.h"
#include "match/EventHandler.h"
#include "match/MatchSave.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/UIInterface.h"
#include "ui/UITutorialPopup.h"
#include "traits/ClassHeroHepler.h"
#include "traits/SpeciesHelper.h"

void MainGame::SetCamera(engine::Camera* camera) {
    _camera = camera;
}

// The battle manager is set up and the handlers are in place before Start writes the first phase,
// which would otherwise go unanswered here.
void MainGame::Awake() {
    BattleManager::Instance()->Init();
    BattleMeters::Reset();
    engine::Time::SetTargetFrameRate(60);
    BattleSpeed::EnterMatch();
    EventHandler::onStatusBattleUpdated.Add(this, &MainGame::OnStatusBattleUpdated);
    EventHandler::onHeroDie.Add(this, &MainGame::OnHeroDie);
}

// The event lists are static and outlive this object, so each handler added in Awake has to be
// taken out again here.
void MainGame::OnDestroy() {
    BattleSpeed::LeaveMatch();
    EventHandler::onStatusBattleUpdated.Remove(this, &MainGame::OnStatusBattleUpdated);
    EventHandler::onHeroDie.Remove(this, &MainGame::OnHeroDie);
}

void MainGame::Start() {
    // A continued match is rebuilt as it was saved, then begins the Prepare it was saved at.
    if (std::optional<MatchSnapshot> saved = MatchSave::TakePending()) {
        std::string error;
        if (saved->Apply(error)) {
            BattleManager::Instance()->SetStatusBattle(StatusBattle::Prepare);
            // Returning here also passes over the help pages, so a continued match goes straight
            // to its Prepare.
            return;
        }
        engine::Log::Error("The saved match could not be rebuilt ({}); starting the level afresh", error);
    }
    // Until the help pages have been seen, they open first and start the first round themselves.
    UITutorialPopup* tutorial = UIInterface::Get<UITutorialPopup>();
    if (tutorial && !UITutorialPopup::IsSkipped()) {
        tutorial->Show();
        return;
    }
    BattleManager::Instance()->SetStatusBattle(StatusBattle::Prepare);
}

void MainGame::Update() {
    UpdateDebug();
    // Presses over the UI are left out, so using a button inside an info panel does not close that
    // panel.
    if (engine::Input::GetMouseButtonDown(0) && !IsPointerOverUIObject()) {
        // A press on the scene closes the info panels.
        EventHandler::OnShowPopupMainInfo(false);
        EventHandler::ShowSellPopup(false, nullptr);
        EventHandler::OnShowInfoHeroBattle(false, nullptr);
    }
    // Runs every frame, also while the pointer is over the UI.
    TouchManager::Instance()->OnUpdate();
}

bool MainGame::IsPointerOverUIObject() const {
    return engine::EventSystem::IsPointerOverGameObject();
}

// Down and up are tested before held, so the frame of a press reports Begin even if the button
// already counts as held. Without any of the three there is nothing to send.
void MainGame::UpdateTouch() {
    if (IsPointerOverUIObject() || !_camera) return;
    TouchType type;
    if (engine::Input::GetMouseButtonDown(0))
        type = TouchType::Begin;
    else if (engine::Input::GetMouseButtonUp(0))
        type = TouchType::End;
    else if (engine::Input::GetMouseButton(0))
        type = TouchType::Move;
    else
        return;
    engine::Ray ray = _camera->ScreenPointToRay(engine::Input::mousePosition());
    float enter = 0.f;
    // The plane is y = 0 with its normal upwards; a ray that does not hit it sends no event.
    if (_plane.Raycast(ray, enter)) EventHandler::OnTouchSreen(type, ray.GetPoint(enter));
}

void MainGame::UpdateDebug() {
    if (!DebugKeys::Active()) return;
    BattleManager* battle = BattleManager::Instance();
    if (battle->IsMatchOver()) return;  // nothing moves an ended match on
    if (DebugKeys::Pressed("W")) battle->SetStatusBattle(StatusBattle::Waiting);
    // Starts the fight directly without writing the Battle phase, so the current phase stays as it
    // is.
    if (DebugKeys::Pressed("B")) OnStartBattle();
    if (DebugKeys::Pressed("P")) battle->SetStatusBattle(StatusBattle::Prepare);
    if (DebugKeys::Pressed("X")) battle->SetStatusBattle(StatusBattle::Ready);
    // Changes the score alone: neither the phase nor isWin moves, so the running round can still
    // be decided.
    if (DebugKeys::Pressed("1")) battle->SetRoundWin(battle->RoundWin() + 1);
    if (DebugKeys::Pressed("2")) battle->SetRoundLose(battle->RoundLose() + 1);
    if (DebugKeys::Pressed("Space")) ExpCalculator::AddExp(4);
}

void MainGame::OnStatusBattleUpdated(StatusBattle status) {
    // However the fight stops (decided, or a phase written over it), its figures are final.
    if (status != StatusBattle::Battle) BattleMeters::OnBattleEnd();
    switch (status) {
        case StatusBattle::Prepare:
            // Both flags must be down before the next fight, because OnHeroDie and the empty-side
            // check decide nothing while either is set.
            isWin = false;
            isLose = false;
            OnStatePrepare();
            break;
        case StatusBattle::Ready:
            OnStateReady();
            break;
        case StatusBattle::Battle:
            OnStartBattle();
            break;
        case StatusBattle::EndRound: {
            // The call comes two game seconds later, when this controller may be gone; the Ref
            // then tests false, where a plain pointer would dangle.
            engine::Ref<MainGame> self = this;
            SceneObjectHelper::DelayCall(gameObject(), kDelayCrystalAttack, [self] {
                if (self) self->OnAttackMainCrystall();
            });
            break;
        }
        case StatusBattle::Waiting:
            if (BoardManager* board = BoardManager::instance()) board->SetEmptyAll();
            break;
        default:
            break;
    }
}

void MainGame::OnStatePrepare() {
    BattleManager::Instance()->OnResetAllHeroPrepare();
    EventHandler::OnShowInfoHeroBattle(false, nullptr);
    // _enemys still holds the last fight's enemies, since only OnEnemySearch rebuilds it. Before
    // the first fight it is empty and nothing is killed.
    for (auto& enemy : _enemys)
        if (enemy)
            if (Hero* hero = enemy->Hero()) hero->OnKill(true);
}

void MainGame::OnStateReady() {
    BattleManager* battle = BattleManager::Instance();
    // A hero still held when Ready begins is put back first, and only then is the selection
    // cleared, as the pointer comes from it.
    if (Hero* dragged = battle->HeroSelected()) {
        dragged->OnBack();
        battle->OnResetHero();
    }
    EventHandler::ShowSellPopup(false, nullptr);
    EventHandler::OnShowPopupMainInfo(false);
    engine::GameObject* go = gameObject();
    // The delays set the order: CheckHeroPrepare at 0.5 s, then the class and species checks at
    // 0.7 s, then the board's call at 1 s. Moving one delay past another swaps those steps.
    SceneObjectHelper::DelayCall(go, kDelayBoardLimit, [] { BattleManager::Instance()->CheckHeroPrepare(); });
    SceneObjectHelper::DelayCall(go, kDelayPlayerTraits, [] {
        ClassHeroHepler::OnCheckActiveAttributeClass();
        SpeciesHelper::OnCheckActiveAttributeSpecies();
    });
    SceneObjectHelper::DelayCall(go, kDelaySpawnWave, [] {
        if (BoardManager* board = BoardManager::instance()) board->SetDebug();
    });
}

// The list is filled completely before any hero is started, so the scene search is not affected by
// what OnStart or OnSearch does.
void MainGame::OnEnemySearch() {
    _totalEnemy = 0;
    _enemys.clear();
    for (Enemy* e : engine::FindObjectsOfType<Enemy>()) _enemys.emplace_back(e);
    for (auto& e : _enemys) {
        if (!e) continue;
        if (Hero* hero = e->Hero()) hero->OnStart();
        // Tested again because OnStart may have removed the enemy since the check above.
        if (e) e->OnSearch();
    }
    _totalEnemy = static_cast<int>(_enemys.size());
}

// _players keeps benched heroes too, while _totalPlayer counts only those on the board: with 8
// found and 3 on the bench, the list has 8 entries and the count is 5.
void MainGame::OnPlayerSearch() {
    _totalPlayer = 0;
    _players.clear();
    for (Player* p : engine::FindObjectsOfType<Player>()) _players.emplace_back(p);
    for (auto& p : _players) {
        if (!p) continue;
        Hero* hero = p->Hero();
        if (!hero || !hero->IsOnBoard()) continue;  // heroes on the bench sit the battle out
        hero->OnStart();
        p->OnSearch();
        ++_totalPlayer;
    }
}

void MainGame::OnStartBattle() {
    OnEnemySearch();
    OnPlayerSearch();
    // The meters get the units after both searches have started them, players first, with the same
    // bench rule as OnPlayerSearch.
    std::vector<Hero*> units;
    for (auto& p : _players)
        if (p && p->Hero() && p->Hero()->IsOnBoard()) units.push_back(p->Hero());
    for (auto& e : _enemys)
        if (e && e->Hero()) units.push_back(e->Hero());
    BattleMeters::OnBattleStart(BattleManager::Instance()->Round(), units);
    engine::Ref<MainGame> self = this;
    // A side that begins with nobody has no death to report, so OnHeroDie would never end such a
    // round. After 3 game seconds this check does, unless a flag shows that it is decided. With
    // both sides empty the enemy test comes first and the round is won.
    SceneObjectHelper::DelayCall(gameObject(), kDelayEmptySideCheck, [self] {
        if (!self || self->isWin || self->isLose) return;
        // This check writes the phase before its flag, as the death-driven decision does not.
        if (self->_totalEnemy == 0)
            self->Decide(true, true);
        else if (self->_totalPlayer == 0)
            self->Decide(false, true);
    });
}

// With two enemies left, the first death takes the count from 2 to 1 and the second to 0, which
// wins the round. Any side other than Enemy is counted as the player's.
void MainGame::OnHeroDie(Hero* hero) {
    if (!hero) return;
    if (hero->Side() == EntityType::Enemy)
        --_totalEnemy;
    else
        --_totalPlayer;
    // Later deaths still lower the counts but can no longer score the round a second time.
    if (isWin || isLose) return;
    if (_totalEnemy == 0)
        Decide(true, false);
    else if (_totalPlayer == 0)
        Decide(false, false);
}

// With phaseFirst false, whatever the phase write triggers already sees the flag; with true it
// still finds both flags down. Either way the flag stands before the score changes.
void MainGame::Decide(bool won, bool phaseFirst) {
    BattleManager* battle = BattleManager::Instance();
    bool& flag = won ? isWin : isLose;
    if (!phaseFirst) flag = true;
    battle->SetStatusBattle(StatusBattle::EndRound);
    flag = true;
    // The score follows the phase write, so code run inside that call still reads the old number:
    // with 2 wins it sees 2, and 3 only afterwards.
    if (won)
        battle->SetRoundWin(battle->RoundWin() + 1);
    else
        battle->SetRoundLose(battle->RoundLose() + 1);
    engine::Log::Info("{}", won ? "Win" : "Lose");
}

// Refs to enemies destroyed since the fight began read as null and are passed over.
void MainGame::OnAttackMainCrystall() {
    for (auto& e : _enemys)
        if (e)
            if (Hero* hero = e->Hero()) hero->OnAttackMainGame();
}
