/*
 * Reads the game's JSON files into one GameContent and refuses malformed input with a single
 * message. Each file gets its own Reader, whose checks record the first problem and return false,
 * so a failure runs straight up through the nested Read functions to Load. Heroes are read first
 * because the experience rows and the waves are checked against them; maps come before levels
 * because each map id names its level file. The raw text of each file also feeds a fingerprint,
 * stored on the finished content. Nothing partial is handed out: the caller gets full content or
 * an error.
 */
#include "match/ContentLoader.h"

#include "engine/core/Checksum.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/JsonText.h"

#ifndef CT_SOURCE_DATA_DIR
#define CT_SOURCE_DATA_DIR "data"
#endif

using json = nlohmann::ordered_json;

namespace {

constexpr int kBoardSize = 8;
constexpr int kEnemyFirstRow = 4;  // enemies stand on rows 4..7; rows 0..3 are the player's
// 8 * 4 = 32 cells, the most heroes an experience row may allow on the board.
constexpr int kPlayerCells = kBoardSize * kEnemyFirstRow;

// The root path is empty, so Join("", "data") gives "/data", and joining 3 and "exp" to that gives
// "/data/3/exp". Keys are not escaped; the path only serves messages.
std::string Join(const std::string& path, const std::string& key) { return path + "/" + key; }
std::string Join(const std::string& path, size_t index) { return path + "/" + std::to_string(index); }

// Six significant digits, the stream's default, so 0.05f prints as 0.05 and not as the slightly
// larger value it holds. Float relies on this rounding for its limits.
std::string Number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

/// Walks one JSON file and keeps the first problem as "file: path: what".
// A message stays one line whatever the file holds: control characters in its names, keys and
// the parser's quote of the text are written as \xNN.
std::string OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Read as unsigned so that UTF-8 bytes from 0x80 up pass through unchanged; as signed chars
    // they would be negative, fail the test below and index kHex out of bounds.
    for (unsigned char ch : text) {
        if (ch >= 0x20 && ch != 0x7f) {
            out += static_cast<char>(ch);
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        out += "\\x";
        out += kHex[ch >> 4];
        out += kHex[ch & 15];
    }
    return out;
}

// A check returns false or nullptr once it has called Fail, so callers can chain checks with ||
// and stop at the first problem. Int, Float, String and Enum write their result only after the
// value has passed. An absent optional member counts as success and leaves the caller's default in
// place.
class Reader {
public:
    explicit Reader(std::string file) : _file(std::move(file)) {}

    bool Fail(const std::string& path, const std::string& what) {
        // The first problem is kept and a later one can't hide it. False is returned in every
        // case, so a check can end with return Fail(...).
        if (_error.empty()) _error = OneLine(_file + ": " + (path.empty() ? "" : path + ": ") + what);
        return false;
    }
    const std::string& Error() const { return _error; }

    bool Parse(const std::string& readError, const std::string& text, json& out) {
        if (!readError.empty()) return Fail("", readError);
        if (std::string error = engine::JsonText::Parse(text, out); !error.empty()) return Fail("", error);
        return true;
    }

    /// `j` must be an object whose keys are all in `known`.
    bool Object(const json& j, const std::string& path, std::initializer_list<const char*> known) {
        if (!j.is_object()) return Fail(path.empty() ? "/" : path, "must be an object");
        // Refusing unknown keys catches a misspelt optional field, such as _bulletTime, that would
        // otherwise be ignored and leave its default in place.
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) return Fail(path.empty() ? "/" : path, "unknown field \"" + it.key() + "\"");
        }
        return true;
    }

    /// The member `key`, or nullptr; a missing required member is a problem.
    const json* Field(const json& obj, const std::string& path, const char* key, bool required) {
        // Callers run Object on obj first. With required false, absence returns nullptr without
        // recording an error, so the caller must decide what that means.
        auto it = obj.find(key);
        if (it != obj.end()) return &*it;
        if (required) Fail(path.empty() ? "/" : path, std::string("missing field \"") + key + "\"");
        return nullptr;
    }

    bool Int(const json& obj, const std::string& path, const char* key, int min, int max, int& out,
             bool required = true) {
        const json* v = Field(obj, path, key, required);
        if (!v) return !required;
        const std::string at = Join(path, key);
        // 5.0 is held as a floating-point number and is refused here, even though its value is
        // whole.
        if (!v->is_number_integer()) return Fail(at, "must be a whole number");
        // An unsigned value above the int64_t range would turn negative when read as int64_t, so
        // it is compared unsigned first. With max 1000, 18446744073709551615 is marked too big, n
        // becomes the largest int64_t and fails the range test, and the message quotes the
        // original number. max must not be negative, or the cast would make it huge.
        const bool tooBig = v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(max);
        const int64_t n = tooBig ? std::numeric_limits<int64_t>::max() : v->get<int64_t>();
        if (n < min || n > max)
            return Fail(at, (tooBig ? v->dump() : std::to_string(n)) + " is out of range " + std::to_string(min) +
                                ".." + std::to_string(max));
        out = static_cast<int>(n);
        return true;
    }

    bool Float(const json& obj, const std::string& path, const char* key, float min, float max, float& out,
               bool required = true) {
        const json* v = Field(obj, path, key, required);
        if (!v) return !required;
        const std::string at = Join(path, key);
        if (!v->is_number()) return Fail(at, "must be a number");
        const double d = v->get<double>();
        // Compared as written: the float 0.05f lies above the text 0.05, which must still pass.
        const auto bound = [](float b) { return std::stod(Number(b)); };
        // NaN gives false in both comparisons and would pass as in range without the isfinite
        // test.
        if (!std::isfinite(d) || d < bound(min) || d > bound(max))
            return Fail(at, Number(d) + " is out of range " + Number(min) + ".." + Number(max));
        out = static_cast<float>(d);
        return true;
    }

    bool String(const json& obj, const std::string& path, const char* key, std::string& out, bool nonEmpty,
                bool required = true) {
        const json* v = Field(obj, path, key, required);
        if (!v) return !required;
        const std::string at = Join(path, key);
        if (!v->is_string()) return Fail(at, "must be a text");
        // nonEmpty and required are separate: an optional text may be left out, and a required one
        // may still be "" unless nonEmpty is set.
        if (nonEmpty && v->get_ref<const std::string&>().empty()) return Fail(at, "must not be empty");
        out = v->get<std::string>();
        return true;
    }

    /// An enumeration value written by name. `None` is refused unless allowNone.
    template <class E>
    bool Enum(const json& obj, const std::string& path, const char* key, const char* kind, E& out,
              bool allowNone = false) {
        const json* v = Field(obj, path, key, true);
        if (!v) return false;
        const std::string at = Join(path, key);
        if (!v->is_string()) return Fail(at, std::string("must be the name of a ") + kind);
        const std::string& name = v->get_ref<const std::string&>();
        E value{};
        // "None" can be a value TryParse knows, so it is refused by its text. Among the readers
        // here, just the skill name allows it.
        if (!TryParse(name, value) || (!allowNone && name == "None"))
            return Fail(at, std::string("unknown ") + kind + " \"" + name + "\"");
        out = value;
        return true;
    }

    // nullptr stands for absent, not an array or too short, each already reported. A minSize of 0
    // accepts an empty array, and tooFew is then never used.
    const json* Array(const json& obj, const std::string& path, const char* key, size_t minSize,
                      const char* tooFew) {
        const json* v = Field(obj, path, key, true);
        if (!v) return nullptr;
        const std::string at = Join(path, key);
        if (!v->is_array()) {
            Fail(at, "must be an array");
            return nullptr;
        }
        if (v->size() < minSize) {
            Fail(at, tooFew);
            return nullptr;
        }
        return v;
    }

private:
    std::string _file;
    std::string _error;
};

// ---- heroes.json -------------------------------------------------------------------------

bool ReadSkill(Reader& r, const json& j, const std::string& path, SkillData& out) {
    if (!r.Object(j, path, {"_name", "_damage", "_coolDownTime", "_description", "_range", "_durationActive",
                            "_type", "_impact", "_target"}))
        return false;
    // Collected in locals first, so out is replaced as a whole and only when each field has
    // passed.
    SkillName name{};
    int damage = 0, range = 0;
    float cool = 0.f, duration = 0.f;
    std::string description;
    SkillType type{};
    ImpactType impact{};
    TargetType target{};
    if (!r.Enum(j, path, "_name", "skill name", name, true) || !r.Int(j, path, "_damage", 0, 1000000, damage) ||
        !r.Float(j, path, "_coolDownTime", 0.f, 3600.f, cool) ||
        !r.String(j, path, "_description", description, false) || !r.Int(j, path, "_range", 0, kBoardSize, range) ||
        !r.Float(j, path, "_durationActive", 0.f, 3600.f, duration) || !r.Enum(j, path, "_type", "skill type", type) ||
        !r.Enum(j, path, "_impact", "impact type", impact) || !r.Enum(j, path, "_target", "target type", target))
        return false;
    out = SkillData(name, damage, cool, std::move(description), range, duration, type, impact, target);
    return true;
}

// Reads one level of a hero, the object under key, from its _hero stats and optional _skill. Paths
// grow with the descent, so an error names the exact place, such as
// /_heroConfigs/0/_level2/_hero/_hp.
bool ReadLevelStats(Reader& r, const json& hero, const std::string& heroPath, const char* key, ConfigHeroInfo& out) {
    const json* level = r.Field(hero, heroPath, key, true);
    if (!level) return false;
    const std::string path = Join(heroPath, key);
    if (!r.Object(*level, path, {"_hero", "_skill"})) return false;
    const json* stats = r.Field(*level, path, "_hero", true);
    if (!stats) return false;
    const std::string statsPath = Join(path, "_hero");
    if (!r.Object(*stats, statsPath, {"_hp", "_damageMax", "_damageMin", "_armor"})) return false;
    int hp = 0, damageMax = 0, damageMin = 0;
    float armor = 0.f;
    if (!r.Int(*stats, statsPath, "_hp", 1, 1000000, hp) || !r.Int(*stats, statsPath, "_damageMin", 0, 100000, damageMin) ||
        !r.Int(*stats, statsPath, "_damageMax", 0, 100000, damageMax) ||
        !r.Float(*stats, statsPath, "_armor", 0.f, 1000.f, armor))
        return false;
    // Equal values are fine: 40 and 40 pass, while a maximum of 39 with a minimum of 40 is refused
    // and reported at the maximum.
    if (damageMax < damageMin)
        return r.Fail(Join(statsPath, "_damageMax"), std::to_string(damageMax) + " is below _damageMin (" +
                                                         std::to_string(damageMin) + ")");
    SkillData skill;
    // An absent _skill leaves the default SkillData and is no error; one that is present must be
    // complete.
    if (const json* s = r.Field(*level, path, "_skill", false); s && !ReadSkill(r, *s, Join(path, "_skill"), skill))
        return false;
    out = ConfigHeroInfo(HeroData(hp, damageMax, damageMin, armor), std::move(skill));
    return true;
}

// Checks and stores the hero's own fields, then lets ReadLevelStats fill the three levels. On
// failure out may be half filled, so the caller must drop it, as ReadHeroes does.
bool ReadHero(Reader& r, const json& j, const std::string& path, HeroConfig& out) {
    if (!r.Object(j, path, {"m_icon", "_heroID", "_heroName", "_mana", "_attackSpeed", "_bulletTime", "_range",
                            "_resistanceMagicel", "_rank", "_priceBuy", "_class", "_species", "_level1", "_level2",
                            "_level3"}))
        return false;
    HeroType id{};
    ClassHero heroClass{};
    SpeciesHero species{};
    std::string name, icon;
    int mana = 0, range = 0, rank = 0, price = 0;
    // 0.2 stays in force when _bulletTime is absent, so such a hero needs an attack interval above
    // 0.2.
    float interval = 0.f, bullet = 0.2f, resistance = 0.f;
    // The order matters: rank is read before the price, whose lower limit depends on it. Rank 0
    // may cost 0, ranks 1 to 4 cost at least 1. Moving the price ahead would test it against the
    // initial rank of 0 and let a free rank 2 hero through.
    if (!r.Enum(j, path, "_heroID", "hero type", id) || !r.String(j, path, "_heroName", name, true) ||
        !r.String(j, path, "m_icon", icon, false, false) || !r.Int(j, path, "_mana", 0, 10000, mana) ||
        !r.Float(j, path, "_attackSpeed", 0.05f, 60.f, interval) ||
        !r.Float(j, path, "_bulletTime", 0.f, 60.f, bullet, false) || !r.Int(j, path, "_range", 1, kBoardSize, range) ||
        !r.Float(j, path, "_resistanceMagicel", 0.f, 100.f, resistance) || !r.Int(j, path, "_rank", 0, 4, rank) ||
        !r.Int(j, path, "_priceBuy", rank > 0 ? 1 : 0, 1000, price) || !r.Enum(j, path, "_class", "class", heroClass) ||
        !r.Enum(j, path, "_species", "species", species))
        return false;
    // The hit is dealt bulletTime into the attack; it has to come before the next attack starts.
    if (!(interval > bullet))
        return r.Fail(Join(path, "_attackSpeed"), "attack interval " + Number(interval) +
                                                       " must be above the bullet time " + Number(bullet));
    out.SetHeroID(id);
    out.SetHeroName(std::move(name));
    out.SetIcon(std::move(icon));
    out.SetMana(mana);
    out.SetAttackSpeed(interval);
    out.SetBulletTime(bullet);
    out.SetRange(range);
    out.SetResistanceMagicel(resistance);
    out.SetRank(rank);
    out.SetPriceBuy(price);
    out.SetClass(heroClass);
    out.SetSpecies(species);
    // Levels count from 1 and this array from 0, so level 3 reads keys[2]. A hero lacking one of
    // the three is refused.
    const char* keys[] = {"_level1", "_level2", "_level3"};
    for (int level = 1; level <= 3; ++level) {
        ConfigHeroInfo info;
        if (!ReadLevelStats(r, j, path, keys[level - 1], info)) return false;
        out.SetLevel(level, std::move(info));
    }
    return true;
}

bool ReadHeroes(Reader& r, const json& root, HeroFactory& out) {
    if (!r.Object(root, "", {"_heroConfigs"})) return false;
    const json* list = r.Array(root, "", "_heroConfigs", 1, "needs at least one hero");
    if (!list) return false;
    std::map<HeroType, size_t> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = Join("/_heroConfigs", i);
        auto config = std::make_shared<HeroConfig>();
        if (!ReadHero(r, (*list)[i], path, *config)) return false;
        // emplace leaves an existing entry alone, so it->second is the first index: the same id at
        // 2 and 7 is reported at entry 7, naming entry 2. Ids are thus unique before ReadExp and
        // the waves look heroes up.
        auto [it, fresh] = seen.emplace(config->HeroID(), i);
        if (!fresh)
            return r.Fail(Join(path, "_heroID"), std::string(ToString(config->HeroID())) +
                                                     " is already listed at /_heroConfigs/" +
                                                     std::to_string(it->second));
        out.Add(std::move(config));
    }
    return true;
}

// ---- exp.json ----------------------------------------------------------------------------

bool ReadExp(Reader& r, const json& root, const HeroFactory& heroes, ExpConfig& out) {
    // heroes must be complete by now, because the rank test below asks it which ranks have heroes.
    if (!r.Object(root, "", {"passRound", "numberCoinToBuy", "numberExpReceive", "data"})) return false;
    if (!r.Int(root, "", "passRound", 0, 1000, out.passRound) ||
        !r.Int(root, "", "numberCoinToBuy", 0, 1000, out.numberCoinToBuy) ||
        !r.Int(root, "", "numberExpReceive", 0, 1000, out.numberExpReceive))
        return false;
    // The first experience already reads row 1.
    const json* rows = r.Array(root, "", "data", 2, "needs at least two rows (the first level-up reads row 1)");
    if (!rows) return false;
    for (size_t i = 0; i < rows->size(); ++i) {
        const std::string path = Join("/data", i);
        const json& j = (*rows)[i];
        if (!r.Object(j, path, {"name", "level", "exp", "totalExp", "ratioHeroRank1", "ratioHeroRank2",
                                "ratioHeroRank3", "ratioHeroRank4", "maxHero"}))
            return false;
        ExpData row;
        // A later row of 0 would read as "not yet set" and restart the bar from row 1.
        if (!r.String(j, path, "name", row.name, false, false) || !r.Int(j, path, "level", 0, 1000, row.level, false) ||
            !r.Int(j, path, "totalExp", 0, 1000000, row.totalExp, false) ||
            !r.Int(j, path, "exp", i == 0 ? 0 : 1, 100000, row.exp) ||
            !r.Int(j, path, "ratioHeroRank1", 0, 100, row.ratioHeroRank1) ||
            !r.Int(j, path, "ratioHeroRank2", 0, 100, row.ratioHeroRank2) ||
            !r.Int(j, path, "ratioHeroRank3", 0, 100, row.ratioHeroRank3) ||
            !r.Int(j, path, "ratioHeroRank4", 0, 100, row.ratioHeroRank4) ||
            !r.Int(j, path, "maxHero", 1, kPlayerCells, row.maxHero))
            return false;
        // The shop draws a rank by these weights (rank 4 when all are 0) and then a hero of
        // that rank: a drawable rank without heroes would leave the offer undefined.
        const bool allZero = row.ratioHeroRank1 + row.ratioHeroRank2 + row.ratioHeroRank3 + row.ratioHeroRank4 == 0;
        // Weights 70, 30, 0, 0 need heroes of ranks 1 and 2; four zeros need one of rank 4 alone.
        // The weights need not add up to 100, as this test only asks whether each is above zero.
        for (int rank = 1; rank <= 4; ++rank) {
            const bool drawable = row.RatioOfRank(rank) > 0 || (allZero && rank == 4);
            if (drawable && heroes.GetDataBuyRank(rank).empty())
                return r.Fail(Join(path, "ratioHeroRank" + std::to_string(rank)),
                              "rank " + std::to_string(rank) + " can be drawn but heroes.json has no hero of rank " +
                                  std::to_string(rank));
        }
        out.data.push_back(std::move(row));
    }
    return true;
}

// ---- time.json ---------------------------------------------------------------------------

bool ReadTimes(Reader& r, const json& root, TimeGamePlayConfig& out) {
    if (!r.Object(root, "", {"_timeStart", "_timePrepare", "_timeReady", "_timeBattle", "_timeEndRound",
                             "_timeWaitingMin", "_timeWaitingMax"}))
        return false;
    int start = 0, prepare = 0, ready = 0, battle = 0, endRound = 0, waitMin = 0, waitMax = 0;
    // Ready must outlast the wave placement one second in.
    if (!r.Int(root, "", "_timeStart", 0, 3600, start) || !r.Int(root, "", "_timePrepare", 1, 3600, prepare) ||
        !r.Int(root, "", "_timeReady", 2, 3600, ready) || !r.Int(root, "", "_timeBattle", 0, 3600, battle) ||
        !r.Int(root, "", "_timeEndRound", 0, 3600, endRound) || !r.Int(root, "", "_timeWaitingMin", 0, 3600, waitMin) ||
        !r.Int(root, "", "_timeWaitingMax", 0, 3600, waitMax))
        return false;
    // The two may not be equal: 3 and 3 is refused, 3 and 4 passes.
    if (waitMax <= waitMin)
        return r.Fail("/_timeWaitingMax", std::to_string(waitMax) + " must be above _timeWaitingMin (" +
                                              std::to_string(waitMin) + ")");
    out.SetTimeStart(start);
    out.SetTimePrepare(prepare);
    out.SetTimeReady(ready);
    out.SetTimeBattle(battle);
    out.SetTimeEndRound(endRound);
    out.SetTimeWaitingMin(waitMin);
    out.SetTimeWaitingMax(waitMax);
    return true;
}

// ---- levels/<map>.json ---------------------------------------------------------------------

bool ReadWaveEntry(Reader& r, const json& j, const std::string& path, const HeroFactory& heroes, HeroGameInfo& out) {
    if (!r.Object(j, path, {"_type", "_node", "_level"})) return false;
    HeroType type{};
    int level = 0;
    if (!r.Enum(j, path, "_type", "hero type", type)) return false;
    // A type can be a known name and still have no record in the hero list, so parsing the name
    // alone is not enough.
    if (!heroes.GetDataByID(type))
        return r.Fail(Join(path, "_type"), std::string(ToString(type)) + " has no record in heroes.json");
    const json* node = r.Field(j, path, "_node", true);
    if (!node) return false;
    const std::string nodePath = Join(path, "_node");
    engine::Vector2Int cell;
    // The coordinates are read with the full int range so that the tests below can word the error
    // themselves: x 9 is reported as a row outside 4..7, not as a plain range error.
    if (!r.Object(*node, nodePath, {"x", "y"}) || !r.Int(*node, nodePath, "x", INT32_MIN, INT32_MAX, cell.x) ||
        !r.Int(*node, nodePath, "y", INT32_MIN, INT32_MAX, cell.y))
        return false;
    // x is the row and y the column. Row 3 is refused because it belongs to the player, row 8
    // because it is off the board.
    if (cell.x < kEnemyFirstRow || cell.x >= kBoardSize)
        return r.Fail(Join(nodePath, "x"), "row " + std::to_string(cell.x) + " is outside the enemy rows " +
                                               std::to_string(kEnemyFirstRow) + ".." + std::to_string(kBoardSize - 1));
    if (cell.y < 0 || cell.y >= kBoardSize)
        return r.Fail(Join(nodePath, "y"), "column " + std::to_string(cell.y) + " is outside the board 0.." +
                                               std::to_string(kBoardSize - 1));
    // Matches the three levels that ReadHero demands, so each wave unit has stats for its level.
    if (!r.Int(j, path, "_level", 1, 3, level)) return false;
    out = HeroGameInfo(type, cell, level);
    return true;
}

bool ReadWaves(Reader& r, const json& j, const std::string& path, const HeroFactory& heroes,
               MatchDataOfflineConfig& out) {
    if (!r.Object(j, path, {"data"})) return false;
    const json* rounds = r.Array(j, path, "data", 1, "needs at least one round");
    if (!rounds) return false;
    for (size_t i = 0; i < rounds->size(); ++i) {
        const std::string roundPath = Join(Join(path, "data"), i);
        const json& jr = (*rounds)[i];
        if (!r.Object(jr, roundPath, {"_dataHeros"})) return false;
        // A round may be empty, but its _dataHeros array has to be there.
        const json* entries = r.Array(jr, roundPath, "_dataHeros", 0, "");
        if (!entries) return false;
        RoundData round;
        for (size_t k = 0; k < entries->size(); ++k) {
            const std::string entryPath = Join(Join(roundPath, "_dataHeros"), k);
            HeroGameInfo info;
            if (!ReadWaveEntry(r, (*entries)[k], entryPath, heroes, info)) return false;
            // Each entry is compared with the ones already placed in its round. As the cells must
            // differ and lie in four rows of eight, a round can hold at most 32 units, so the
            // nested loop stays short.
            const auto& placed = round.DataHero();
            for (size_t m = 0; m < placed.size(); ++m)
                if (placed[m].Node() == info.Node())
                    return r.Fail(Join(entryPath, "_node"), "cell " + HeroGameInfo::NodeText(info.Node()) +
                                                                " is already taken by entry " + std::to_string(m) +
                                                                " of this round");
            round.AddHero(info);
        }
        out.Add(round);
    }
    return true;
}

bool ReadLevels(Reader& r, const json& root, const HeroFactory& heroes, LevelDataSelectionConfig& out) {
    if (!r.Object(root, "", {"m_levels"})) return false;
    const json* levels = r.Array(root, "", "m_levels", 1, "a map needs at least one level");
    if (!levels) return false;
    for (size_t i = 0; i < levels->size(); ++i) {
        const std::string path = Join("/m_levels", i);
        const json& j = (*levels)[i];
        if (!r.Object(j, path, {"m_background", "m_description", "m_matchDataConfig", "m_rewardCoin", "m_rewardCash"}))
            return false;
        std::string background, description;
        int coin = 0, cash = 0;
        if (!r.String(j, path, "m_background", background, false) ||
            !r.String(j, path, "m_description", description, false) ||
            !r.Int(j, path, "m_rewardCoin", 0, 1000000, coin) || !r.Int(j, path, "m_rewardCash", 0, 1000000, cash))
            return false;
        // May be nullptr; the test below relies on || to stop before *waves is read, and Field has
        // already stored the error.
        const json* waves = r.Field(j, path, "m_matchDataConfig", true);
        auto matchData = std::make_shared<MatchDataOfflineConfig>();
        if (!waves || !ReadWaves(r, *waves, Join(path, "m_matchDataConfig"), heroes, *matchData)) return false;
        LevelDataSelection level;
        level.SetBackground(std::move(background));
        level.SetDescription(std::move(description));
        level.SetRewardCoin(coin);
        level.SetRewardCash(cash);
        level.SetMatchData(std::move(matchData));
        out.Add(std::move(level));
    }
    return true;
}

// ---- maps.json -----------------------------------------------------------------------------

bool ReadMaps(Reader& r, const json& root, std::vector<MapDataSelection>& out) {
    // Only the map records are read here; their levels are attached later by Load, from a file per
    // map.
    if (!r.Object(root, "", {"maps"})) return false;
    const json* maps = r.Array(root, "", "maps", 1, "needs at least one map");
    if (!maps) return false;
    std::map<IdMapSelection, size_t> seen;
    for (size_t i = 0; i < maps->size(); ++i) {
        const std::string path = Join("/maps", i);
        const json& j = (*maps)[i];
        if (!r.Object(j, path, {"m_idType", "m_icon", "m_textTitle", "m_description", "m_backgrounIngame"}))
            return false;
        IdMapSelection id{};
        std::string icon, title, description, background;
        if (!r.Enum(j, path, "m_idType", "map", id) || !r.String(j, path, "m_icon", icon, false) ||
            !r.String(j, path, "m_textTitle", title, true) || !r.String(j, path, "m_description", description, false) ||
            !r.String(j, path, "m_backgrounIngame", background, false))
            return false;
        // Progress is stored per map id, so one id may name one map only.
        auto [it, fresh] = seen.emplace(id, i);
        // With one id at entries 0 and 3, the error points at /maps/3/m_idType and names /maps/0.
        // Without this test, Load would read the same level file for both maps.
        if (!fresh)
            return r.Fail(Join(path, "m_idType"), std::string(ToString(id)) + " is already listed at /maps/" +
                                                      std::to_string(it->second));
        MapDataSelection map;
        map.SetId(id);
        map.SetIcon(std::move(icon));
        map.SetTitle(std::move(title));
        map.SetDescription(std::move(description));
        map.SetBackgroundIngame(std::move(background));
        out.push_back(std::move(map));
    }
    return true;
}

}  // namespace

// The file name is built from the map's enumeration name, so a renamed or added value needs a file
// to match.
std::string ContentLoader::LevelFile(IdMapSelection map) { return "levels/" + std::string(ToString(map)) + ".json"; }

std::string ContentLoader::DefaultDirectory() { return CT_SOURCE_DATA_DIR; }

// Wraps a directory as a FileSource and leaves the reading to the other overload, so both ways in
// share the same checks.
ContentLoadResult ContentLoader::Load(const std::string& directory) {
    const std::filesystem::path root(directory);
    std::error_code ec;
    // The error_code overload doesn't throw; a path that is missing or can't be queried gives
    // false and ends in the same message as a plain file.
    if (!std::filesystem::is_directory(root, ec))
        return ContentLoadResult::Failure(directory + ": not a content directory");
    return Load([root](const std::string& relative, std::string& text) {
        return engine::ReadDataFile(root / relative, text);
    });
}

ContentLoadResult ContentLoader::Load(const FileSource& source) {
    // Every file read goes into the content's fingerprint, which saves and replays are checked against.
    uint64_t fingerprint = engine::Checksum::kStart;
    // Parse-and-read one file with its own reader; on failure the reader holds the message.
    auto readFile = [&source, &fingerprint](const std::string& file, auto&& readBody) -> std::optional<std::string> {
        Reader r(file);
        json root;
        std::string text;
        const std::string readError = source(file, text);
        // The name and length go in ahead of the text, so moving bytes from the end of one file to
        // the start of the next changes the input: texts "ab" and "c" no longer look like "a" and
        // "bc". Each call continues from the previous value.
        fingerprint = engine::Checksum::Add(file + '\n' + std::to_string(text.size()) + '\n', fingerprint);
        fingerprint = engine::Checksum::Add(text, fingerprint);
        // readBody runs only on a parsed root. A body that returns false must have called Fail, or
        // the message would be empty.
        if (!r.Parse(readError, text, root) || !readBody(r, root)) return r.Error();
        return std::nullopt;
    };

    auto heroes = std::make_shared<HeroFactory>();
    if (auto e = readFile(kHeroesFile, [&](Reader& r, const json& j) { return ReadHeroes(r, j, *heroes); }))
        return ContentLoadResult::Failure(*e);
    auto exp = std::make_shared<ExpConfig>();
    if (auto e = readFile(kExpFile, [&](Reader& r, const json& j) { return ReadExp(r, j, *heroes, *exp); }))
        return ContentLoadResult::Failure(*e);
    auto times = std::make_shared<TimeGamePlayConfig>();
    if (auto e = readFile(kTimeFile, [&](Reader& r, const json& j) { return ReadTimes(r, j, *times); }))
        return ContentLoadResult::Failure(*e);
    std::vector<MapDataSelection> maps;
    if (auto e = readFile(kMapsFile, [&](Reader& r, const json& j) { return ReadMaps(r, j, maps); }))
        return ContentLoadResult::Failure(*e);
    // By reference, because the levels are stored in the map itself before the list is handed on.
    for (auto& map : maps) {
        auto levels = std::make_shared<LevelDataSelectionConfig>();
        if (auto e = readFile(LevelFile(map.Id()),
                              [&](Reader& r, const json& j) { return ReadLevels(r, j, *heroes, *levels); }))
            return ContentLoadResult::Failure(*e);
        map.SetLevelConfig(std::move(levels));
    }
    auto content = std::make_shared<GameContent>(std::move(heroes), std::move(exp), std::move(times),
                                                 std::make_shared<MapSelectionConfig>(std::move(maps)));
    // Set after the last file was read, when the fingerprint covers all of them: the four fixed
    // files, then one level file per map in maps.json order.
    content->SetChecksum(engine::Checksum::Hex(fingerprint));
    return ContentLoadResult::Success(std::move(content));
}
