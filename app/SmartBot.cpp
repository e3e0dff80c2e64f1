#include "SmartBot.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "economy/BoardSlotHero.h"
#include "economy/ExpCalculator.h"
#include "economy/ExpConfig.h"
#include "economy/SlotHero.h"
#include "economy/UIRandomHero.h"
#include "economy/UISlotHero.h"
#include "heroes/Configs.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "match/BattleManager.h"
#include "match/GameManager.h"
#include "match/MatchDataOfflineConfig.h"
#include "presentation/ExtentionsMethod.h"

namespace ct {

namespace {

constexpr int kRows = Configs::CellDragMaxVertical + 1;
constexpr int kColumns = 8;
constexpr int kIncomeStep = 10;     // holding this many coins adds one to every round's income
constexpr int kRerollsPerRound = 3;
constexpr double kBattleSeconds = 15.0;  // how long a fight lasts, for regeneration

/// The tiers a player learns from playing: the type count each trait starts and steps up at, and
/// what it is worth. Traits whose effect does nothing in a fight (mana without skills) are absent.
struct Tiers {
    // A first of 0 marks a trait without worth here; TierOf then gives 0 whatever the count.
    int first = 0, second = 0;
};
Tiers ClassTiers(ClassHero c) {
    switch (c) {
        case ClassHero::Guardian: case ClassHero::Hunter: case ClassHero::Assassin: case ClassHero::Knight: return {2, 4};
        case ClassHero::Warrior: return {3, 5};
        // Equal numbers skip the lower tier: the third hero type leads straight to tier 2.
        case ClassHero::Warlock: return {3, 3};
        default: return {};
    }
}
Tiers SpeciesTiers(SpeciesHero s) {
    switch (s) {
        case SpeciesHero::Giant: case SpeciesHero::Demon: case SpeciesHero::Undead: case SpeciesHero::Human: return {2, 4};
        case SpeciesHero::Nature: return {2, 2};
        default: return {};
    }
}
// Tests the higher step first. For Warrior with {3, 5}, two types give 0, three or four give 1,
// and five give 2.
int TierOf(Tiers t, int count) { return t.first == 0 ? 0 : count >= t.second ? 2 : count >= t.first ? 1 : 0; }

bool IsBackLine(const HeroConfig* c) { return ExtentionsMethod::IsAir(c->HeroID()) || c->Class() == ClassHero::Priest; }

/// One fighter's hit points and damage per second with its side's trait effects.
struct Fighter {
    double hp = 0, dps = 0;
};

// With 500 hit points, armor 20, damage 40 to 60 and an attack speed of 1, this gives 500 * 1.5 =
// 750 and 50 / 1 = 50. Attack speed divides, so a smaller number means more damage per second, and
// the floor of 0.3 limits how far that goes.
Fighter Base(const HeroConfig* c, int level) {
    const HeroData& d = c->GetData(level).Hero();
    const double armor = d.Armor();
    // Armor shaves a flat share off each hit; a rough weight keeps armoured types ahead.
    return {d.Hp() * (1.0 + armor / 40.0), (d.DamageMin() + d.DamageMax()) * 0.5 / std::max(0.3, static_cast<double>(c->AttackSpeed()))};
}

// Traits count the different types in a class or species: one bit per type, one mask per trait.
static_assert(static_cast<int>(HeroType::Count) + 1 < 64, "a type mask holds every hero type");
constexpr size_t kClassSlots = static_cast<size_t>(ClassHero::Count) + 1;
constexpr size_t kSpeciesSlots = static_cast<size_t>(SpeciesHero::Count) + 1;
size_t SlotOf(ClassHero c) { return static_cast<size_t>(static_cast<int>(c) + 1); }
size_t SlotOf(SpeciesHero s) { return static_cast<size_t>(static_cast<int>(s) + 1); }

/// A unit as the side sums read it, worked out once per valuation rather than once per line-up tried.
struct Piece {
    Fighter base;
    double warriorDps = 0;  // what the first warrior tier adds
    ClassHero cls = ClassHero::None;
    SpeciesHero species = SpeciesHero::None;
    uint64_t type = 0;
};

Piece PieceOf(const HeroConfig* c, int level) {
    return {Base(c, level), 40.0 / c->AttackSpeed(), c->Class(), c->Species(), uint64_t{1} << (static_cast<int>(c->HeroID()) + 1)};
}

/// The types a side has in each class and species.
struct TraitTypes {
    std::array<uint64_t, kClassSlots> classes{};
    std::array<uint64_t, kSpeciesSlots> species{};

    void Add(const Piece& p) {
        classes[SlotOf(p.cls)] |= p.type;
        species[SlotOf(p.species)] |= p.type;
    }
    int Tier(ClassHero k) const { return TierOf(ClassTiers(k), std::popcount(classes[SlotOf(k)])); }
    int Tier(SpeciesHero k) const { return TierOf(SpeciesTiers(k), std::popcount(species[SlotOf(k)])); }
};

/// Hit points times damage of the side `pick` makes of `pieces` (its types in `traits`), each unit
/// lifted by the traits its side has active.
double SideValue(const std::vector<Piece>& pieces, const std::vector<int>& pick, const TraitTypes& traits) {
    const int warriors = traits.Tier(ClassHero::Warrior), warlocks = traits.Tier(ClassHero::Warlock), demons = traits.Tier(SpeciesHero::Demon);
    double hp = 0, dps = 0;
    for (int i : pick) {
        const Piece& p = pieces[static_cast<size_t>(i)];
        Fighter f = p.base;
        const int ct = traits.Tier(p.cls), st = traits.Tier(p.species);
        if (warriors == 1 && p.cls == ClassHero::Warrior) f.dps += p.warriorDps;
        if (warriors == 2) f.dps *= 1.35;
        if (ct > 0 && p.cls == ClassHero::Hunter) f.dps /= 0.75;
        if (ct > 0 && p.cls == ClassHero::Guardian) f.hp *= 1.0 + (ct == 1 ? 6 : 8) / 40.0;
        if (ct > 0 && p.cls == ClassHero::Assassin) f.dps *= 1.0 + (ct == 1 ? 0.2 : 0.4);
        if (ct > 0 && p.cls == ClassHero::Knight) f.hp += ct == 1 ? 40 : 70;
        if (warlocks > 0) f.hp *= 1.25;
        if (st > 0 && p.species == SpeciesHero::Giant) f.hp += st == 1 ? 400 : 800;
        if (st > 0 && p.species == SpeciesHero::Human) f.dps *= 1.2, f.hp *= 1.05;
        if (st > 0 && p.species == SpeciesHero::Undead) f.hp *= 1.0 + 0.65 * (st == 1 ? 0.5 : 0.75);
        if (st > 0 && p.species == SpeciesHero::Nature) f.hp += 30 * kBattleSeconds;
        if (demons > 0) f.hp *= demons == 1 ? 1.12 : 1.25;  // the enemies hit softer
        hp += f.hp;
        dps += f.dps;
    }
    return hp * dps;
}

const RoundData* NextWave() {
    const auto& level = GameManager::levelSelected.levelData;
    if (!level || !level->MatchData()) return nullptr;
    bool end = false;
    return level->MatchData()->GetData(BattleManager::Instance()->Round(), end);
}

/// -1 when the wave leans to the low columns, 1 to the high ones, 0 when even or unknown.
int StrongSide() {
    const RoundData* wave = NextWave();
    if (!wave) return 0;
    double low = 0, high = 0;
    for (const HeroGameInfo& e : wave->DataHero())
        if (const HeroConfig* c = HeroFactory::Instance()->GetDataByID(e.Type())) {
            Fighter f = Base(c, e.Level());
            (e.Node().y < kColumns / 2 ? low : high) += f.hp * f.dps;
        }
    // A side must lead by more than 15 %: 1000 against 1100 counts as even, 1000 against 1200 does
    // not.
    if (low > high * 1.15) return -1;
    if (high > low * 1.15) return 1;
    return 0;
}

}  // namespace

double SmartBot::LineUpValue(const std::vector<Unit>& units, int limit, std::vector<int>* chosen) {
    std::vector<Piece> pieces;
    pieces.reserve(units.size());
    for (const Unit& u : units) pieces.push_back(PieceOf(u.config, u.level));
    std::vector<int> pick;
    pick.reserve(units.size() + 1);
    std::vector<bool> used(units.size(), false);
    TraitTypes picked;
    double value = 0;
    while (static_cast<int>(pick.size()) < limit) {
        int best = -1;
        double bestValue = value;
        for (size_t i = 0; i < units.size(); ++i) {
            if (used[i]) continue;
            TraitTypes with = picked;
            with.Add(pieces[i]);
            pick.push_back(static_cast<int>(i));
            const double v = SideValue(pieces, pick, with);
            pick.pop_back();
            if (v > bestValue) {
                bestValue = v;
                best = static_cast<int>(i);
            }
        }
        if (best < 0) break;
        used[static_cast<size_t>(best)] = true;
        picked.Add(pieces[static_cast<size_t>(best)]);
        pick.push_back(best);
        value = bestValue;
    }
    if (chosen) *chosen = pick;
    return value;
}

std::vector<SmartBot::Unit> SmartBot::OwnedUnits() const {
    std::vector<Unit> units;
    for (Hero* h : Owned())
        if (h->Config()) units.push_back({h->Config(), h->Level(), h});
    return units;
}

void SmartBot::Merge(std::vector<Unit>& units) {
    // Each run of three copies of a type and level, in the order they are owned, becomes its
    // first copy one level up; the level-2 pass sees the heroes the level-1 pass made.
    constexpr size_t kTypeSlots = static_cast<size_t>(HeroType::Count) + 1;
    for (int level = 1; level <= 2; ++level) {
        std::array<int, kTypeSlots> total{}, seen{};
        auto slot = [](const Unit& u) { return static_cast<size_t>(static_cast<int>(u.config->HeroID()) + 1); };
        for (const Unit& u : units)
            if (u.level == level) ++total[slot(u)];
        size_t kept = 0;
        for (size_t i = 0; i < units.size(); ++i) {
            Unit u = units[i];
            if (u.level == level) {
                const size_t t = slot(u);
                const int k = seen[t]++;
                if (k - k % 3 + 3 <= total[t]) {
                    if (k % 3 != 0) continue;
                    u.level = level + 1;
                }
            }
            units[kept++] = u;
        }
        units.resize(kept);
    }
}

double SmartBot::WaveValue() const {
    const RoundData* wave = NextWave();
    if (!wave) return 0;
    std::vector<Piece> pieces;
    std::vector<int> all;
    TraitTypes traits;
    for (const HeroGameInfo& e : wave->DataHero())
        if (const HeroConfig* c = HeroFactory::Instance()->GetDataByID(e.Type())) {
            all.push_back(static_cast<int>(pieces.size()));
            pieces.push_back(PieceOf(c, e.Level()));
            traits.Add(pieces.back());
        }
    return SideValue(pieces, all, traits);
}

// margin is the own line-up's value divided by the wave's. At 2.0 in round 3 the bot holds back 10
// coins; at 1.5 it may spend them all.
int SmartBot::Reserve(double margin) const {
    // Saving for the income step only pays while the board already beats the wave comfortably.
    return margin > 1.6 && BattleManager::Instance()->Round() >= 2 ? kIncomeStep : 0;
}

void SmartBot::PlayPrepare() {
    // The shop opens with the phase and slides in; buttons are pressed once it stands still.
    Wait(0.25f);
    _rerolls = 0;
    BattleManager* battle = BattleManager::Instance();
    const double wave = std::max(1.0, WaveValue());
    auto margin = [&] {
        std::vector<Unit> units = OwnedUnits();
        Merge(units);
        return LineUpValue(units, battle->HeroInBoardMax()) / wave;
    };
    BuyOffers(margin());
    LevelUp(margin());
    BuyOffers(margin());
    CloseShop();
    MergeCopies(&AnyFreeCell, false);
    SellSpare();
    Arrange();
}

void SmartBot::BuyOffers(double margin) {
    UIRandomHero* shop = Shop();
    BattleManager* battle = BattleManager::Instance();
    if (!shop || !battle->IsPrepare()) return;
    OpenShop();
    const int limit = battle->HeroInBoardMax();
    bool wantLock = false;
    // A re-roll leaves the heroes as they were: their line-up's value, and that of each hero
    // offered with them, is worked out again only once a buy or a sale changed them.
    std::vector<Unit> owned, with;
    double now = 0;
    std::vector<std::pair<const HeroConfig*, double>> valueWith;
    auto sameUnits = [](const std::vector<Unit>& a, const std::vector<Unit>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const Unit& x, const Unit& y) { return x.config == y.config && x.level == y.level; });
    };
    for (int guard = 0; guard < 16 && battle->IsPrepare(); ++guard) {
        if (std::vector<Unit> current = OwnedUnits(); guard == 0 || !sameUnits(current, owned)) {
            owned = std::move(current);
            with = owned;
            Merge(with);
            now = LineUpValue(with, limit + 1);
            valueWith.clear();
        }
        const int reserve = Reserve(margin);
        int best = -1;
        double bestGain = 0;
        wantLock = false;
        std::vector<UISlotHero*> offers = shop->Slots();
        for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
            const HeroConfig* c = offers[static_cast<size_t>(i)]->HeroData();
            if (!c || offers[static_cast<size_t>(i)]->IsSlotEmpty()) continue;
            auto known = std::find_if(valueWith.begin(), valueWith.end(), [&](const auto& v) { return v.first == c; });
            if (known == valueWith.end()) {
                with = owned;
                with.push_back({c, 1, nullptr});
                Merge(with);
                // Looking one board slot ahead values heroes for the line-up the next level allows.
                known = valueWith.insert(valueWith.end(), {c, LineUpValue(with, limit + 1)});
            }
            double gain = (known->second - now) / std::max(1.0, now);
            const int copies = CopiesOf(c->HeroID(), 1);
            if (copies == 1) gain += 0.08;  // a pair is a merge in waiting
            if (copies >= 2) gain += 0.25;
            gain /= c->PriceBuy();
            if (c->PriceBuy() > battle->Coin() - reserve) {
                if (copies >= 2 && c->PriceBuy() <= battle->Coin() + 6) wantLock = true;
                continue;
            }
            if (gain > bestGain) {
                bestGain = gain;
                best = i;
            }
        }
        BoardSlotHero* bench = Bench();
        if (best >= 0 && bestGain > 0.02 && bench && bench->IsFull()) {
            SellSpare();
            if (bench->IsFull()) best = -1;
        }
        if (best >= 0 && bestGain > 0.02) {
            OpenShop();
            if (!Do("click shop.buy." + std::to_string(best + 1))) break;
            continue;
        }
        // Nothing worth its price: roll again for copies while the coins are spare.
        if (_rerolls < kRerollsPerRound && battle->Coin() - Configs::BUY_RANDOME_HERO >= reserve + 2 && !wantLock &&
            bench && !bench->IsFull()) {
            OpenShop();
            if (!Do("click shop.reroll")) break;
            ++_rerolls;
            continue;
        }
        break;
    }
    if (wantLock != shop->IsLock()) {
        OpenShop();
        Do("click shop.lock");
    }
}

void SmartBot::LevelUp(double margin) {
    BattleManager* battle = BattleManager::Instance();
    const ExpConfig* table = battle->GetExpConfig().get();
    if (!table || ExpCalculator::IsMaxLevel() || table->numberCoinToBuy <= 0) return;
    // A level is worth buying when there are more good heroes than the board takes.
    std::vector<Unit> units = OwnedUnits();
    Merge(units);
    const int limit = battle->HeroInBoardMax();
    if (static_cast<int>(units.size()) < limit + 1) return;
    const int spare = battle->Coin() - Reserve(margin);
    const int times = spare / table->numberCoinToBuy;
    if (times <= 0) return;
    const int needed = (ExpCalculator::totalExp - ExpCalculator::currentExp + table->numberExpReceive - 1) / std::max(1, table->numberExpReceive);
    BotPlayer::BuyExperience(std::min(times, std::max(1, needed)));
}

std::optional<engine::Vector2Int> SmartBot::AnyFreeCell(HeroType) {
    // The merge takes the copies off the board again at once; any free cell will do.
    BoardManager* board = BoardManager::instance();
    for (int row = 0; board && row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            if (CellPoint* cell = board->GetCellPoint({row, col}); cell && cell->IsEmpty()) return engine::Vector2Int{row, col};
    return std::nullopt;
}

void SmartBot::SellSpare() {
    BoardSlotHero* bench = Bench();
    if (!bench) return;
    BattleManager* battle = BattleManager::Instance();
    // Not merged, so that each index in chosen stands for a real hero that can be compared with
    // the slots.
    const std::vector<Unit> units = OwnedUnits();
    std::vector<int> chosen;
    LineUpValue(units, battle->HeroInBoardMax() + 1, &chosen);
    // Bench heroes outside the line-up the next level could field, and nobody's copy, are spare.
    int waiting = 0;
    SlotHero* spare = nullptr;
    double spareValue = 0;
    for (SlotHero* s : bench->Slots()) {
        Hero* h = s->Hero();
        if (!h) continue;
        ++waiting;
        bool picked = false;
        for (int i : chosen) picked = picked || units[static_cast<size_t>(i)].hero == h;
        if (picked || CopiesOf(h->HeroType(), h->Level()) > 1) continue;
        const Fighter f = h->Config() ? Base(h->Config(), h->Level()) : Fighter{};
        const double v = f.hp * f.dps;
        if (!spare || v < spareValue) {
            spare = s;
            spareValue = v;
        }
    }
    // Sells one hero at most, the weakest spare one, and only with four or more on the bench,
    // counting those that are kept.
    if (spare && waiting >= 4) SellSlot(spare->SlotID());
}

void SmartBot::Arrange() {
    BattleManager* battle = BattleManager::Instance();
    BoardManager* board = BoardManager::instance();
    BoardSlotHero* bench = Bench();
    if (!board || !bench) return;
    const std::vector<Unit> units = OwnedUnits();
    std::vector<int> chosen;
    LineUpValue(units, battle->HeroInBoardMax(), &chosen);
    std::set<Hero*> wanted;
    for (int i : chosen) wanted.insert(units[static_cast<size_t>(i)].hero);
    // Off the board with whoever is not wanted, while the bench has room.
    for (auto& ref : std::vector<engine::Ref<Hero>>(battle->HeroOnBoard().begin(), battle->HeroOnBoard().end())) {
        // The loop runs over a copy of the board list, because the drag can change the list
        // itself.
        Hero* h = ref.Get();
        if (!h || wanted.count(h)) continue;
        if (int slot = bench->GetEmptySlot(); slot > 0) Do("drag " + Cell(h->Node()) + " " + Slot(slot));
    }
    // Melee in the front row, centred toward the strong side of the wave; ranged heroes and
    // priests in the back row, starting from the far side of it.
    const int side = StrongSide();
    std::vector<int> front = {3, 4, 2, 5, 1, 6, 0, 7}, back = {4, 3, 5, 2, 6, 1, 7, 0};
    if (side < 0) front = {3, 2, 4, 1, 5, 0, 6, 7}, back = {6, 5, 7, 4, 3, 2, 1, 0};
    if (side > 0) front = {4, 5, 3, 6, 2, 7, 1, 0}, back = {1, 2, 0, 3, 4, 5, 6, 7};
    auto cellsFor = [&](bool backLine) {
        std::vector<engine::Vector2Int> cells;
        // The front line fills the highest row first and the back line row 0; each has a second
        // row as overflow, 16 cells in all.
        const int first = backLine ? 0 : kRows - 1, second = backLine ? 1 : kRows - 2;
        for (int row : {first, second})
            for (int col : backLine ? back : front) cells.push_back({row, col});
        return cells;
    };
    std::map<bool, int> kinds;
    for (int i : chosen) ++kinds[IsBackLine(units[static_cast<size_t>(i)].config)];
    for (int i : chosen) {
        Hero* h = units[static_cast<size_t>(i)].hero;
        if (!h) continue;
        const bool backLine = IsBackLine(h->Config());
        const std::vector<engine::Vector2Int> cells = cellsFor(backLine);
        // With three back-line heroes the first three cells of their list are good places, and a
        // hero already on one of them stays, which saves needless drags.
        const size_t good = std::min(cells.size(), static_cast<size_t>(kinds[backLine]));
        if (h->IsOnBoard() && std::find(cells.begin(), cells.begin() + static_cast<long>(good), h->Node()) != cells.begin() + static_cast<long>(good))
            continue;
        for (const engine::Vector2Int& node : cells) {
            CellPoint* cell = board->GetCellPoint(node);
            if (!cell || !cell->IsEmpty()) continue;
            // At the limit a bench hero is not brought in, but one already on the board may still
            // move.
            if (battle->LengthHero() >= battle->HeroInBoardMax() && !h->IsOnBoard()) break;
            Do("drag " + (h->IsOnBoard() ? Cell(h->Node()) : Slot(h->SlotHeroID())) + " " + Cell(node));
            break;
        }
    }
}

}  // namespace ct
