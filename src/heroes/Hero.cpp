/*
 * Runs one unit's life: it turns a catalogue record into live stats, drives the entity's step and
 * the timed components, and handles damage, trait bonuses, selling and death. OnStart rebuilds the
 * stats and then adds the side's traits; Update works only after that and only on the board, until
 * OnReset stops it. A hit goes from OnDamage through armor, shield and hit points to OnDie, which
 * announces the death through EventHandler. Trait events come back the same way to the heroes
 * listening, and each handler checks the side itself.
 */
#include "heroes/Hero.h"

#include <algorithm>
#include <cstdlib>

#include "board/CellPoint.h"
#include "economy/BoardSlotHero.h"
#include "economy/CoinCalculator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "heroes/CombatFx.h"
#include "heroes/DamageEnemyEffect.h"
#include "heroes/Entity.h"
#include "heroes/HeroConfig.h"
#include "match/BattleManager.h"
#include "match/BattleMeters.h"
#include "match/EventHandler.h"
#include "match/MainGameHelper.h"
#include "presentation/EffectPool.h"
#include "presentation/ExtentionsMethod.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/EntityInfoManager.h"
#include "ui/FloatTextEffect.h"
#include "traits/ClassHeroHepler.h"
#include "traits/SpeciesHelper.h"

// Call sites of pieces that arrive with other parts of the game: the unit bars, the side's trait
// registries and the floating crit number. Each lives in exactly one place below.
namespace {

// A hero for which no bars are found is skipped here and in the helpers below, so callers need no
// check of their own.
void BarsShow(Hero* hero) {
    if (EntityInfoManager* bars = EntityInfoManager::For(hero)) bars->OnShow();
}
void BarsHide(Hero* hero) {
    if (EntityInfoManager* bars = EntityInfoManager::For(hero)) bars->OnHide();
}
void BarsHp(Hero* hero, int hp) {
    if (EntityInfoManager* bars = EntityInfoManager::For(hero)) bars->OnHpChanged(hp);
}
void BarsMana(Hero* hero, int mana) {
    if (EntityInfoManager* bars = EntityInfoManager::For(hero)) bars->OnManaChanged(mana);
}
void BarsInit(Hero* hero) {
    EntityInfoManager* bars = EntityInfoManager::For(hero);
    if (!bars) return;
    bars->InitHp(hero->HpTotal(), hero->Side());
    bars->OnHpChanged(hero->Hp());
    bars->OnManaChanged(hero->Mana());
    bars->InitClassSpecies(hero->SpeciesApply(), hero->ClassApply());
}
// Classes first, then species: a Human's share is taken of a damage the Warrior bonus is already in.
void ApplyTraitRegistries(Hero* hero, EntityType side) {
    // A hero without an entity has side None and gets no trait bonuses.
    if (side == EntityType::Enemy) {
        ClassHeroHepler::OnBonusEnemy(hero);
        SpeciesHelper::OnBonusEnemy(hero);
    } else if (side == EntityType::Player) {
        ClassHeroHepler::OnBonus(hero);
        SpeciesHelper::OnBonus(hero);
    }
}
void BenchTakeBack(Hero* hero, int slotID, bool isJump) {
    if (BoardSlotHero* bench = BattleManager::Instance()->slotHero.Get()) bench->SetHeroBySlotID(slotID, hero, isJump);
}
void BenchFreeSlot(int slotID) {
    if (BoardSlotHero* bench = BattleManager::Instance()->slotHero.Get()) bench->SetStateSlotByID(slotID, SlotHeroType::Empty);
}
// The burst effect is short-lived, so the number rides on an object of its own.
void PlayCritNumber(engine::GameObject*, const engine::Vector3& at, int damage) {
    if (FloatTextEffect* text = FloatTextEffect::Spawn(at))
        text->PlayFloatCrit(at, damage, 0, nullptr, FloatTextEffect::kCritDuration, FloatTextEffect::kCritScale, 1.f);
}

}  // namespace

// The type is copied from the record so that the two change together. Stats are not touched here;
// they follow at the next InitCmp.
void Hero::SetConfig(const HeroConfig* config) {
    _config = config;
    _heroType = config ? config->HeroID() : ::HeroType::None;
}

// Without a record these getters answer zero or None, so a hero can be asked before SetConfig.
float Hero::BulletTime() const { return _config ? _config->BulletTime() : 0.f; }
int Hero::Range() const { return _config ? _config->Range() : 0; }
int Hero::Rank() const { return _config ? _config->Rank() : 0; }
ClassHero Hero::Class() const { return _config ? _config->Class() : ClassHero::None; }
SpeciesHero Hero::Species() const { return _config ? _config->Species() : SpeciesHero::None; }
int Hero::PriceBuy() const { return _config ? _config->PriceBuy() : 0; }

const engine::Prefab& Hero::PrefabBulletAir() const {
    // The static empty prefab gives the returned reference something that outlives the call when
    // there is no record.
    static const engine::Prefab none;
    return _config ? _config->PrefabBulletAir() : none;
}

const engine::Prefab& Hero::PrefabImpactAir() const {
    static const engine::Prefab none;
    return _config ? _config->PrefabImpactAir() : none;
}

::Entity* Hero::Entity() {
    // Looked up on first need and then kept; while no entity is found, the search is repeated on
    // each call.
    if (!_entityControl) _entityControl = GetComponent<::Entity>();
    return _entityControl.Get();
}

void Hero::SetEntity(::Entity* entity) { _entityControl = entity; }

EntityType Hero::Side() {
    ::Entity* e = Entity();
    return e ? e->EntityType() : EntityType::None;
}

bool Hero::SideIs(EntityType type) { return Side() == type; }

std::string Hero::ToString() const {
    return std::string(::ToString(_heroType)) + "_" + std::to_string(_level) + "_" + std::to_string(Rank());
}

void Hero::Awake() {
    // Each hero hears of every sale, so OnSellHero has to pick out its own.
    EventHandler::onSellSucess.Add(this, &Hero::OnSellHero);
    _damageCmp.SetOnCritDamage([this](int damage) { OnCritDamage(damage); });
    _hpCmp.SetOnRegenedHp([this]() { OnRegenedHp(); });
    InitEventClassSpecies();
}

// Mirrors Awake: a subscription left behind would call into a destroyed hero. A listener added in
// InitEventClassSpecies needs its counterpart in DestroyEventClassSpeices.
void Hero::OnDestroy() {
    DestroyEventClassSpeices();
    EventHandler::onSellSucess.Remove(this, &Hero::OnSellHero);
    SceneObjectHelper::KillTweens(gameObject());
}

void Hero::InitEventClassSpecies() {
    EventHandler::onDemoSpeciesApply.Add(this, &Hero::OnDemoSpeciesApply);
    EventHandler::onPriestClassApply.Add(this, &Hero::OnPriestApply);
    EventHandler::onWarlockApply.Add(this, &Hero::OnWarlockApply);
    EventHandler::onKingApply.Add(this, &Hero::OnKingApply);
    EventHandler::onNightMageQueen.Add(this, &Hero::OnNightMageQueenApply);
}

void Hero::DestroyEventClassSpeices() {
    EventHandler::onDemoSpeciesApply.Remove(this, &Hero::OnDemoSpeciesApply);
    EventHandler::onPriestClassApply.Remove(this, &Hero::OnPriestApply);
    EventHandler::onWarlockApply.Remove(this, &Hero::OnWarlockApply);
    EventHandler::onKingApply.Remove(this, &Hero::OnKingApply);
    EventHandler::onNightMageQueen.Remove(this, &Hero::OnNightMageQueenApply);
}

void Hero::InitApplyClassSpecies() {
    // These flags let each trait event take effect once per set of stats. They are cleared along
    // with the stats, or the next battle's bonuses would be refused.
    _isBonusDemo = _isBonusPriest = _isBonusWalock = _isActiveUnDead = false;
}

// Rebuilds the components from the record of the current level, which discards bonuses gained so
// far. Traits therefore have to be applied after this, never before.
void Hero::InitCmp() {
    _classApply.clear();
    _speciesApply.clear();
    if (!_config) {
        engine::Log::Error("Hero '{}' has no catalogue record", gameObject()->Name());
        return;
    }
    const HeroData& data = _config->GetData(_level).Hero();
    _hpCmp.Construct(data.Hp());
    _armorCmp.Construct(data.Armor());
    _damageCmp.Construct(data.DamageMax(), data.DamageMin());
    _manaCmp.Construct(BattleManager::Instance()->Round(), _config->Rank(), _level);
    _attackSpeedCmp.Contruct(_config->AttackSpeed());
    _armorHpCmp.Construct(this);
    ReadScaleModel();
    InitApplyClassSpecies();  // _isAppearUndead stays: it is never cleared
    SetEffectLevel(_level);
    // From here on Readout shows the live components instead of the catalogue figures.
    _hasStats = true;
}

void Hero::ReadScaleModel() {
    // The model's own scale is read once, before the first resize. Reading it again later would
    // compound the factors: 1.3 and then 1.6 would give 2.08 instead of 1.6. Zero means not read
    // yet, and x stands for all three axes.
    if (_scaleModel != 0.f) return;
    if (::Entity* e = Entity())
        if (engine::Transform* model = e->Model()) _scaleModel = model->localScale().x;
}

void Hero::ScaleModel(float factor) {
    ::Entity* e = Entity();
    engine::Transform* model = e ? e->Model() : nullptr;
    if (model) model->SetLocalScale(engine::Vector3(_scaleModel * factor));
}

void Hero::SetEffectLevel(int level) {
    // Level 1 has no aura and leaves an existing one alone. From level 2 the old aura is destroyed
    // first, because InitCmp comes through here at each start and copies would pile up.
    if (level < 2) return;
    if (engine::GameObject* fx = _effectLevel.Get()) engine::Object::Destroy(fx);
    _effectLevel.Reset();
    if (level <= 3) _effectLevel = CombatFx::Create(CombatFx::LevelEffect(level), transform());
}

// Levels above 3 are stored as 3 with the level 3 size, so 5 becomes level 3 at 1.6 times the base
// scale. Level 1 leaves the model's size as it is.
void Hero::SetLevel(int level) {
    _level = level;
    ReadScaleModel();
    if (level > 3) {
        _level = 3;
        ScaleModel(1.6f);
    } else if (level == 3) {
        ScaleModel(1.6f);
    } else if (level == 2) {
        ScaleModel(1.3f);
    }
    SetEffectLevel(_level);
}

void Hero::OnHpChanged(int hp) { BarsHp(this, hp); }
void Hero::OnManaChanged(int mana) { BarsMana(this, mana); }

void Hero::ApplySideTraits() { ApplyTraitRegistries(this, Side()); }

// The order matters: InitCmp resets the stats and trait lists, ApplySideTraits adds to them, and
// BarsInit reads the finished totals and lists. Starting the bars earlier would show figures
// without the bonuses.
void Hero::OnStart() {
    BarsShow(this);
    _hpCmp.SetHpChanged([this](int hp) { OnHpChanged(hp); });
    _manaCmp.SetManaChanged([this](int mana) { OnManaChanged(mana); });
    if (::Entity* e = Entity()) e->OnStart();
    InitCmp();
    ApplySideTraits();
    if (engine::Transform* stars = _starParrent.Get()) SceneObjectHelper::ClearChild(stars);
    BarsInit(this);
    _hpCmp.OnRegenHpNature(transform());
    // Set last, so Update cannot step a hero whose stats are only half built.
    _isStart = true;
}

void Hero::Update() {
    // Heroes on the bench, and those between OnReset and the next OnStart, stand still and
    // regenerate nothing.
    if (!_isOnBoard || !_isStart) return;
    if (::Entity* e = Entity()) e->OnUpdate();
    float dt = engine::Time::deltaTime();
    _manaCmp.OnUpdate(dt);
    // Read after the entity's step, so the difference given to the meters is only what the hit
    // point component changed over time, not damage or healing from the attack step.
    int hp = _hpCmp.Hp();
    _hpCmp.OnUpdate(dt);
    BattleMeters::OnHpRestored(this, _hpCmp.Hp() - hp);
    _armorHpCmp.OnUpdate(dt);
}

void Hero::OnJoinSlot(int slotID) {
    (void)slotID;  // the bench keeps the slot number through SetSlotHeroID
    _isOnBoard = false;
    _backPosition = transform()->position();
    if (::Entity* e = Entity()) e->SetAngle(Direction::Top);
}

// With isTouch set the board cell is not freed here; otherwise the entity's current cell is
// emptied once the bench has taken the hero.
void Hero::OnBackSlot(int slotBackID, bool isTouch, bool isJump) {
    _isOnBoard = false;
    BenchTakeBack(this, slotBackID, isJump);
    if (!isTouch)
        if (::Entity* e = Entity()) EventHandler::SetEmptyBoardNode(e->Point());
}

void Hero::OnJoinBoardPlay(const engine::Vector3& position, engine::Vector2Int node) {
    // The home cell is kept apart from the entity's own point, so OnReset can put the hero back
    // where it was placed.
    _nodeInit = node;
    _backPosition = position;
    _isOnBoard = true;
}

void Hero::OnMoveTo(const engine::Vector3& position) { transform()->SetPosition(position); }
void Hero::OnBack() { transform()->SetPosition(_backPosition); }

void Hero::OnReset() {
    // Cleared before the board check, so heroes on the bench are stopped as well.
    _isStart = false;
    if (!_isOnBoard) return;
    EventHandler::SetHeroOnBoard(this, _nodeInit);
    if (::Entity* e = Entity()) e->OnReset();
    _hpCmp.ResetEffect();
    BarsHide(this);
    // Placed a second time once any jump still in flight has come down.
    engine::Ref<Hero> self = this;
    // The call holds a Ref, so a hero destroyed within the 0.2 seconds is skipped. The home cell
    // is read when the call fires, so a cell changed in the meantime is respected.
    SceneObjectHelper::DelayCall(gameObject(), 0.2f, [self]() {
        if (Hero* h = self.Get()) EventHandler::SetHeroOnBoard(h, h->_nodeInit);
    });
}

void Hero::CreateStars() {
    engine::Transform* parent = _starParrent.Get();
    if (!parent) return;
    SceneObjectHelper::ClearChild(parent);
    // One star per level, 0.4 units apart: level 3 puts them at x 0, 0.4 and 0.8. Old stars are
    // cleared first, so the count matches the level.
    for (int i = 0; i < _level; ++i)
        if (engine::GameObject* star = CombatFx::Create(CombatFx::Id::Star, parent)) {
            star->transform()->SetLocalPosition({0.4f * static_cast<float>(i), 0.f, 0.f});
            star->transform()->SetLocalEulerAngles(engine::Vector3(0.f));
        }
}

// The base scale is read before resizing, and the level stops at 3. InitCmp comes last because it
// looks up the stats by the new level; bonuses from the old level are lost with it.
void Hero::OnLevelUp() {
    ReadScaleModel();
    _level = std::min(_level + 1, 3);
    ScaleModel(_level == 2 ? 1.3f : 1.6f);
    CreateStars();
    CombatFx::CreateAt(CombatFx::Id::FxHeroLevelUp, transform()->position());
    InitCmp();
}

// The cell is freed at once, so it is open while the hero is still flying to the one it joins.
// That is why both ways out call OnKill(false). Without a target the hero is removed with no jump.
void Hero::OnGross(Hero* hero) {
    EventHandler::SetEmptyBoardNode(Node());
    if (!hero) {
        OnKill(false);
        return;
    }
    engine::Ref<Hero> self = this;
    engine::Tween::DOJump(transform(), hero->transform()->position(), 1.f, 1, 0.2f)
        .SetEase(engine::Ease::Flash)
        .OnComplete([self]() {
            if (Hero* h = self.Get()) h->OnKill(false);
        });
}

void Hero::OnSellHero(Hero* hero) {
    if (hero != this) return;
    // Raised before OnKill, which pays coins only for a hero that is being sold; merged or
    // otherwise removed heroes bring nothing.
    _isSelling = true;
    if (_isOnBoard) {
        BattleManager::Instance()->OnHeroBackBoard(this);
        OnKill(true);
    } else {
        BenchFreeSlot(_slotHeroID);
        OnKill(false);
    }
}

// isEmpty asks for the entity's cell to be freed as well; callers that have already freed it, or
// whose hero is on the bench, pass false.
void Hero::OnKill(bool isEmpty) {
    if (isEmpty)
        if (::Entity* e = Entity()) EventHandler::SetEmptyBoardNode(e->Point());
    if (Side() == EntityType::Player && _isSelling) {
        // Lowered before the coins are added, so a second call cannot pay for the same hero twice.
        _isSelling = false;
        BattleManager* bm = BattleManager::Instance();
        bm->SetCoin(bm->Coin() + CoinCalculator::SellCalculator(_level, PriceBuy()));
    }
    engine::Object::Destroy(gameObject());
}

void Hero::OnDie() {
    // The revival needs an Undead whose chance was set through OnRevivalHp and whose revival has
    // not been used in this set of stats. Otherwise death goes on below.
    if (Species() == SpeciesHero::Undead && !_isActiveUnDead && _isAppearUndead) {
        // Survives this blow whatever the roll; a failed roll leaves it standing at 0.
        int hp = _hpCmp.Hp();
        _hpCmp.OnRevivelHp(_isActiveUnDead, transform());
        // Only a real gain counts as a revival; a failed roll reports nothing to the meters.
        if (_hpCmp.Hp() > hp) {
            BattleMeters::OnHpRestored(this, _hpCmp.Hp() - hp);
            BattleMeters::OnRevive(this);
        }
        return;
    }
    EntityType side = Side();
    if (::Entity* e = Entity()) e->OnDie();
    BarsHide(this);
    // Sent after the entity has been told to die, because the receiving handlers skip dying units.
    if (Class() == ClassHero::King) EventHandler::KingAplly(side, 0.5f);
    if (Species() == SpeciesHero::NightMare_Queen)
        EventHandler::NightMageQueenApply(side, SpeciesHero::NightMare_Queen, 0.5f);
    EventHandler::OnHeroDie(this);
}

// Mana settings are refreshed for the current round and level before the gain is taken from them.
// True marks mana gained by attacking, while OnDamage passes false for mana gained by being hit.
void Hero::OnAttacked() {
    int round = BattleManager::Instance()->Round();
    _manaCmp.UpdateInfoMana(round, Rank(), _level);
    _manaCmp.OnRegenMana(true);
    _armorHpCmp.ActiveArmorHpBonus();
    if (!ExtentionsMethod::IsAir(_heroType)) AttackEffect();
    // Healing is based on a fresh roll that is not an attack, so it cannot be a critical hit and
    // need not match the damage dealt.
    _hpCmp.OnRegenHp(Damage(false));
}

void Hero::AttackEffect() {
    ::Entity* e = Entity();
    // Needs a living entity, an impact template and a target; if one is lacking, the hit simply
    // shows no effect. The effect appears at the target but takes its rotation from this hero's
    // model.
    if (!e || e->Dying()) return;
    const engine::Prefab& impact = PrefabImpactAir();
    CellPoint* target = e->CellTarget();
    if (!impact || !target) return;
    const engine::Transform* model = e->Model();
    EffectPool::Spawn(impact, target->transform()->position(), model ? model->rotation() : engine::Quaternion(1.f, 0.f, 0.f, 0.f), 1.f);
}

void Hero::OnDamage(int damage) {
    // Cleared before the early exit, so a hit that is ignored reports 0 instead of the previous
    // loss.
    _hpLostLastHit = 0;
    ::Entity* e = Entity();
    if ((e && e->Dying()) || !BattleManager::Instance()->IsBattle()) return;
    _armorCmp.ReduceDamage(damage);
    // Measured between armor and shield, so the meters credit the shield with its own share alone.
    // With 5 armor a hit of 100 becomes 80; if the shield then leaves 50, it is credited with 30.
    int unshielded = std::abs(damage);
    _armorHpCmp.ReduceDamage(damage);
    BattleMeters::OnShield(this, unshielded - std::abs(damage));
    int hp = _hpCmp.Hp();
    // The magnitude is subtracted, so a value below zero after the reductions still costs hit
    // points and never heals.
    _hpCmp.SetHp(hp - std::abs(damage));
    _hpLostLastHit = hp - _hpCmp.Hp();  // before a revival can give any back
    _manaCmp.UpdateInfoMana(BattleManager::Instance()->Round(), Rank(), _level);
    _manaCmp.OnRegenMana(false);
    // Comes last, so the loss is recorded and the mana gained before a death or revival changes
    // the state.
    if (_hpCmp.Hp() <= 0) OnDie();
}

void Hero::OnCritDamage(int damage) {
    BattleMeters::OnCrit(this, damage);
    engine::Vector3 at = transform()->position();
    engine::GameObject* fx = CombatFx::CreateAt(CombatFx::Id::FxCritDamage, at);
    PlayCritNumber(fx, at + engine::Vector3(0.f, 2.f, 0.f), damage);
}

void Hero::OnRegenedHp() { CombatFx::CreateAt(CombatFx::Id::EffectRegenHp, transform()->position()); }

void Hero::OnAttackMainGame() {
    ::Entity* e = Entity();
    if (e && e->Dying()) return;
    engine::GameObject* fx = CombatFx::CreateAt(CombatFx::Id::FxEnemyDamage, transform()->position());
    // Without a template nothing is sent to the crystal, and the call ends quietly.
    if (!fx) return;
    if (auto* strike = fx->GetComponent<DamageEnemyEffect>()) strike->OnPlay(MainGameHelper::MainCrystallPos, _level, Rank());
}

void Hero::OnDemoSpeciesApply(EntityType type, int damage, float armor) {
    // Wrong side, bonus already taken or not on the board: the event is ignored. The Priest and
    // Warlock handlers below keep the same three conditions.
    if (!SideIs(type) || _isBonusDemo || !_isOnBoard) return;
    OnBonusDamage(damage);
    OnBonusArmor(armor);
    // Recorded among the applied traits that Readout reports; InitCmp empties that list.
    AddSpeciesApply(SpeciesHero::Demon);
    _isBonusDemo = true;
}

void Hero::OnPriestApply(EntityType type, int manaRegenBonus) {
    if (!SideIs(type) || _isBonusPriest || !_isOnBoard) return;
    OnBonusManaRegen(manaRegenBonus);
    AddClassApply(ClassHero::Priest);
    _isBonusPriest = true;
}

void Hero::OnWarlockApply(EntityType type, float factorHpBonusAttacking) {
    if (!SideIs(type) || _isBonusWalock || !_isOnBoard) return;
    OnAttackRegenHpFactor(factorHpBonusAttacking);
    AddClassApply(ClassHero::Warlock);
    _isBonusWalock = true;
}

void Hero::OnKingApply(EntityType type, float factorHp) {
    ::Entity* e = Entity();
    if (!SideIs(type) || !_isOnBoard || !e || e->Dying()) return;
    int hp = _hpCmp.Hp();
    // The share is taken of the current hit points, not the total, and is cut to a whole number:
    // 75 with a factor of 0.5 loses 37 and keeps 38. No flag guards this, so each such event acts
    // again on what is left.
    _hpCmp.SetHp(hp - static_cast<int>(static_cast<float>(hp) * factorHp));
    BattleMeters::OnHpRestored(this, _hpCmp.Hp() - hp);
    CombatFx::CreateAt(CombatFx::Id::EffectNightMage_King, transform()->position());
}

void Hero::OnNightMageQueenApply(EntityType type, SpeciesHero species, float factorHp) {
    ::Entity* e = Entity();
    // Besides the King handler's conditions the hero must be of the species named in the event.
    if (!SideIs(type) || species != Species() || !_isOnBoard || !e || e->Dying()) return;
    int hp = _hpCmp.Hp();
    _hpCmp.SetHp(hp - static_cast<int>(static_cast<float>(hp) * factorHp));
    BattleMeters::OnHpRestored(this, _hpCmp.Hp() - hp);
    // Attached to the hero and so moves with it, unlike the King's effect, which is placed in the
    // world.
    CombatFx::Create(CombatFx::Id::EffectNightMage_King, transform());
    AddSpeciesApply(SpeciesHero::NightMare_Queen);
}

void Hero::OnRevivalHp(float factorRevival, float factorHp) {
    _hpCmp.OnRevivelHp(factorRevival, factorHp);
    // Opens the revival branch in OnDie, which stays closed for an Undead that never got this
    // bonus.
    _isAppearUndead = true;
}

UnitReadout Hero::Readout() {
    UnitReadout r;
    r.type = _heroType;
    r.level = _level;
    r.side = Side();
    ::Entity* e = Entity();
    // The entity's point is where the unit is now; the home cell only stands in when there is no
    // entity.
    r.node = e ? e->Point() : _nodeInit;
    r.dying = e && e->Dying();
    r.species = _speciesApply;
    r.classes = _classApply;
    // A hero without a record also takes this branch, since it has no catalogue to read from.
    if (_hasStats || !_config) {
        r.hp = _hpCmp.Hp();
        r.hpTotal = _hpCmp.TotalHp();
        r.mana = _manaCmp.Mana();
        r.armor = _armorCmp.Armor();
        r.damage = _damageCmp.DamageMedium();
        r.interval = _attackSpeedCmp.AttackSpeed();
    } else {
        // Before its first battle a hero shows its level's catalogue figures.
        const HeroData& data = _config->GetData(_level).Hero();
        r.hp = r.hpTotal = data.Hp();
        r.armor = data.Armor();
        // Same integer midpoint as DamageMedium without bonuses: 40 to 51 gives 45. Mana is not
        // set in this branch and keeps the readout's default.
        r.damage = data.DamageMin() + (data.DamageMax() - data.DamageMin()) / 2;
        r.interval = _config->AttackSpeed();
    }
    return r;
}
