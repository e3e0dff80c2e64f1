/*
 * Turns the JSON text of the art mapping into a read-only ArtConfig and answers lookups on it.
 * LoadFile reads the text and hands it to Parse, which walks the sections in a fixed order through
 * one Check. The checks test a value and also write it to its destination, and a running flag
 * keeps later sections from being read once a check has failed. The object is filled in place and
 * leaves Parse as const, so the lookups can hand out references and pointers into it.
 */
#include "presentation/ArtConfig.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/storage/FileUtil.h"
#include "engine/storage/JsonText.h"

using json = nlohmann::json;

namespace {

// Index i here is the JSON name of the Effect with value i, so the order must follow the enum:
// "crit" is at 2, as Effect::Crit is. A new effect also needs its entry in the list of known names
// that Parse spells out.
const char* const kEffectNames[] = {"levelUp", "hit", "crit", "revival", "lifeSteal", "merge"};
// Paired by index with Cue in the same way; Parse loops up to Cue::Count, so a shorter array would
// be read past its end.
const char* const kCueNames[] = {"sell", "levelUp", "merge", "crystalStruck", "reroll"};

/// Walks art.json and keeps the first problem as "art.json: place: problem".
class Check {
public:
    // Returns false in every case, so a check can report and give up in one return statement.
    // Fail("/maps", "must be an object") stores "art.json: /maps: must be an object"; an empty
    // path, meaning the root, is shown as "/".
    bool Fail(const std::string& path, const std::string& what) {
        if (error.empty()) error = std::string(ArtConfig::kFile) + ": " + (path.empty() ? "/" : path) + ": " + what;
        return false;
    }

    // Rejects members outside `known`, so a misspelt optional field is reported instead of being
    // ignored. Absent members pass here; Field and Animation decide whether they were required.
    bool Object(const json& j, const std::string& path, std::initializer_list<const char*> known) {
        if (!j.is_object()) return Fail(path, "must be an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) return Fail(path, "unknown field \"" + it.key() + "\"");
        }
        return true;
    }

    /// A file inside the art set: relative, and never climbing out of it.
    bool Path(const json& j, const std::string& path, std::string& out) {
        // The type test must stay first: get<std::string> throws on a value that is not text.
        if (!j.is_string() || j.get<std::string>().empty()) return Fail(path, "must be a file path (text)");
        std::filesystem::path p(j.get<std::string>());
        if (p.is_absolute()) return Fail(path, "must be relative to the art set's folder");
        // Compares whole path components, so "a..b/c.png" passes, while "a/../b.png" is refused
        // even though it would end up inside the folder.
        for (const auto& part : p)
            if (part == "..") return Fail(path, "must stay inside the art set's folder (no \"..\")");
        // The generic form separates folders with "/" on every platform, so stored paths look the
        // same everywhere.
        out = p.generic_string();
        return true;
    }

    // An absent optional field succeeds and leaves `out` as it was. A field that is present must
    // be a valid path even when it is optional.
    bool Field(const json& obj, const std::string& path, const char* key, std::string& out, bool required = true) {
        auto it = obj.find(key);
        if (it == obj.end()) return !required || Fail(path, std::string("missing field \"") + key + "\"");
        return Path(*it, path + "/" + key, out);
    }

    /// An optional point of a picture: [x, y], each from 0 to 1.
    bool Point(const json& obj, const std::string& path, const char* key, engine::Vector2& out) {
        // Without the field `out` keeps the caller's default, which for a map's focus is the
        // middle, (0.5, 0.5).
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        // The short-circuit order matters: array, then size, then number types, and only then the
        // values. Both ends count as inside, so [0, 1] passes and [1.2, 0.5] does not.
        const bool good = it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number() &&
                          (*it)[0].get<double>() >= 0.0 && (*it)[0].get<double>() <= 1.0 && (*it)[1].get<double>() >= 0.0 &&
                          (*it)[1].get<double>() <= 1.0;
        if (!good) return Fail(path + "/" + key, "must be [x, y], each a number from 0 to 1");
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        return true;
    }

    // With `attack` set, "impact" is mandatory; otherwise it is refused. Frames are appended to
    // `out` as they are checked, so `out` must come in empty, and it may be partly filled after a
    // failure.
    bool Animation(const json& obj, const std::string& path, const char* key, ArtAnimation& out, bool attack, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) return !required || Fail(path, std::string("missing field \"") + key + "\"");
        const std::string at = path + "/" + key;
        if (!Object(*it, at, {"frames", "seconds", "impact"})) return false;
        auto frames = it->find("frames");
        if (frames == it->end()) return Fail(at, "missing field \"frames\"");
        if (!frames->is_array() || frames->empty()) return Fail(at + "/frames", "must be a list of at least one file");
        for (size_t i = 0; i < frames->size(); ++i) {
            std::string f;
            if (!Path((*frames)[i], at + "/frames/" + std::to_string(i), f)) return false;
            out.frames.push_back(f);
        }
        // Optional: without it the animation keeps ArtAnimation's default of 0.1 seconds a frame.
        // Zero is refused, 10 is still accepted.
        if (auto s = it->find("seconds"); s != it->end()) {
            if (!s->is_number() || s->get<double>() <= 0.0 || s->get<double>() > 10.0)
                return Fail(at + "/seconds", "must be a number of seconds above 0 and at most 10");
            out.seconds = s->get<float>();
        }
        auto impact = it->find("impact");
        if (attack) {
            if (impact == it->end()) return Fail(at, "missing field \"impact\"");
            // Needs the frames read above, since their count is the limit. With three frames 0, 1
            // and 2 pass and 3 fails; 1.0 fails too, because the parser holds it as a
            // floating-point number. The limit also makes the narrowing to int below lossless.
            if (!impact->is_number_integer() || impact->get<int64_t>() < 0 || impact->get<int64_t>() >= static_cast<int64_t>(out.frames.size()))
                return Fail(at + "/impact", "must be a frame index from 0 to " + std::to_string(out.frames.size() - 1));
            out.impact = impact->get<int>();
        } else if (impact != it->end()) {
            return Fail(at, "unknown field \"impact\"");
        }
        return true;
    }

    /// Members of `obj` keyed by an enumeration's names: every name known, `all` required.
    template <class E, class F>
    bool Table(const json& obj, const std::string& path, int count, bool all, F each) {
        if (!obj.is_object()) return Fail(path, "must be an object");
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            E e;
            // TryParse is picked by the type E. The range test guarantees that `each` gets a value
            // from 0 to count - 1, which the music and sound callbacks use directly as an array
            // index.
            if (!TryParse(it.key(), e) || static_cast<int>(e) < 0 || static_cast<int>(e) >= count)
                return Fail(path, "unknown name \"" + it.key() + "\"");
            // `each` has to report its own problem through Fail before it returns false, as
            // nothing is added here.
            if (!each(e, *it, path + "/" + it.key())) return false;
        }
        // Counts through the values 0 to count - 1 and turns each into its name, so the
        // enumeration must be contiguous from zero. It runs after the members are read, so a bad
        // entry is reported before a missing one.
        if (all)
            for (int i = 0; i < count; ++i)
                if (!obj.contains(std::string(ToString(static_cast<E>(i)))))
                    return Fail(path, "missing \"" + std::string(ToString(static_cast<E>(i))) + "\"");
        return true;
    }

    // Empty until the first Fail; Parse copies it out when it gives up.
    std::string error;
};

}  // namespace

std::shared_ptr<const ArtConfig> ArtConfig::Parse(const std::string& text, std::string& error) {
    Check c;
    json root;
    // The JSON reader returns the reason as text, and an empty text means success.
    if (std::string why = engine::JsonText::Parse(text, root); !why.empty()) {
        c.Fail("", why);
        error = c.error;
        return nullptr;
    }
    // Created non-const so that this static member can fill the private fields; the return type
    // then makes it const for everyone else.
    auto art = std::make_shared<ArtConfig>();
    // Hands back a pointer into `root`, so `root` must outlive its use; nothing is copied.
    auto section = [&](const char* key) -> const json* {
        auto it = root.find(key);
        if (it == root.end()) {
            c.Fail("", std::string("missing field \"") + key + "\"");
            return nullptr;
        }
        return &*it;
    };
    bool ok = c.Object(root, "", {"heroes", "maps", "menu", "music", "sounds", "events", "effects", "crystal", "coin", "classIcons"});
    const json* heroes = ok ? section("heroes") : nullptr;
    // A null section makes `ok` false, and the sections below are then not looked up. The table
    // asks for all hero types from 0 to HeroType::Count - 1.
    ok = heroes && c.Table<HeroType>(*heroes, "/heroes", static_cast<int>(HeroType::Count), true, [&](HeroType t, const json& j, const std::string& at) {
        HeroArt h;
        // Having a "ranged" animation is what makes a hero a shooter, and it decides below whether
        // "projectile" is required.
        bool shoots = j.is_object() && j.contains("ranged");
        bool good = c.Object(j, at, {"unit", "portrait", "projectile", "idle", "move", "melee", "ranged", "hit", "death", "sounds"}) &&
                    c.Field(j, at, "unit", h.unit) && c.Field(j, at, "portrait", h.portrait) &&
                    c.Field(j, at, "projectile", h.projectile, shoots) && c.Animation(j, at, "idle", h.idle, false, true) &&
                    c.Animation(j, at, "move", h.move, false, true) && c.Animation(j, at, "melee", h.melee, true, true) &&
                    c.Animation(j, at, "ranged", h.ranged, true, false) && c.Animation(j, at, "hit", h.hit, false, true) &&
                    c.Animation(j, at, "death", h.death, false, true);
        // The other half of the pairing: Field accepted the projectile as optional, so one without
        // a "ranged" animation has to be refused separately.
        if (good && !shoots && j.contains("projectile")) good = c.Fail(at, "a projectile needs a \"ranged\" animation");
        if (good) {
            auto s = j.find("sounds");
            if (s == j.end()) return c.Fail(at, "missing field \"sounds\"");
            good = c.Object(*s, at + "/sounds", {"attack", "hit", "death"}) && c.Field(*s, at + "/sounds", "attack", h.attackSound) &&
                   c.Field(*s, at + "/sounds", "hit", h.hitSound) && c.Field(*s, at + "/sounds", "death", h.deathSound);
        }
        // Stored even when `good` is false, which does no harm: the failure ends Parse with
        // nullptr and the whole object is dropped.
        art->_heroes[t] = std::move(h);
        return good;
    });
    const json* maps = ok ? section("maps") : nullptr;
    // Map ids 0, 1 and 2 are all required; a further map needs this count raised, or its name is
    // refused as unknown.
    ok = maps && c.Table<IdMapSelection>(*maps, "/maps", 3, true, [&](IdMapSelection m, const json& j, const std::string& at) {
        MapArt a;
        bool good = c.Object(j, at, {"landscape", "ground", "focus"}) && c.Field(j, at, "landscape", a.landscape) &&
                    c.Field(j, at, "ground", a.ground) && c.Point(j, at, "focus", a.focus);
        art->_maps[m] = a;
        return good;
    });
    const json* menu = ok ? section("menu") : nullptr;
    ok = menu && c.Object(*menu, "/menu", {"landscape"}) && c.Field(*menu, "/menu", "landscape", art->_menuLandscape);
    const json* music = ok ? section("music") : nullptr;
    ok = music && c.Table<MusicID>(*music, "/music", static_cast<int>(MusicID::Count), true, [&](MusicID m, const json& j, const std::string& at) {
        return c.Path(j, at, art->_music[static_cast<size_t>(m)]);
    });
    const json* sounds = ok ? section("sounds") : nullptr;
    ok = sounds && c.Table<SoundID>(*sounds, "/sounds", static_cast<int>(SoundID::Count), true, [&](SoundID s, const json& j, const std::string& at) {
        return c.Path(j, at, art->_sounds[static_cast<size_t>(s)]);
    });
    const json* events = ok ? section("events") : nullptr;
    if (ok && events) {
        ok = c.Object(*events, "/events", {kCueNames[0], kCueNames[1], kCueNames[2], kCueNames[3], kCueNames[4]});
        for (size_t i = 0; ok && i < static_cast<size_t>(Cue::Count); ++i) ok = c.Field(*events, "/events", kCueNames[i], art->_cues[i]);
    }
    const json* effects = ok ? section("effects") : nullptr;
    if (ok && effects) {
        std::initializer_list<const char*> names = {kEffectNames[0], kEffectNames[1], kEffectNames[2], kEffectNames[3], kEffectNames[4], kEffectNames[5]};
        ok = c.Object(*effects, "/effects", names);
        for (size_t i = 0; ok && i < static_cast<size_t>(Effect::Count); ++i)
            ok = c.Animation(*effects, "/effects", kEffectNames[i], art->_effects[i], false, true);
    }
    ok = ok && c.Field(root, "", "crystal", art->_crystal) && c.Field(root, "", "coin", art->_coin);
    if (ok) {
        // The only optional section, and `all` is false, so a class may be left out. ClassIcon
        // then returns an empty text for it.
        auto icons = root.find("classIcons");
        if (icons != root.end())
            ok = c.Table<ClassHero>(*icons, "/classIcons", static_cast<int>(ClassHero::Count), false, [&](ClassHero k, const json& j, const std::string& at) {
                return c.Path(j, at, art->_classIcons[k]);
            });
    }
    if (!ok) {
        error = c.error;
        return nullptr;
    }
    return art;
}

std::shared_ptr<const ArtConfig> ArtConfig::LoadFile(const std::string& contentDir, std::string& error) {
    std::string text;
    // The reason gets the file's name in front, so a read failure looks like Parse's messages,
    // only without a place.
    if (std::string why = engine::ReadDataFile(std::filesystem::path(contentDir) / kFile, text); !why.empty()) {
        error = std::string(kFile) + ": " + why;
        return nullptr;
    }
    return Parse(text, error);
}

// The pointer leads into this object's map and is valid only while the ArtConfig is kept alive.
const HeroArt* ArtConfig::Hero(HeroType t) const {
    auto it = _heroes.find(t);
    return it == _heroes.end() ? nullptr : &it->second;
}

const ArtConfig::MapArt* ArtConfig::Map(IdMapSelection m) const {
    auto it = _maps.find(m);
    return it == _maps.end() ? nullptr : &it->second;
}

const std::string& ArtConfig::Music(MusicID id) const {
    static const std::string none;
    // Compared as a signed int before the cast to size_t, which would turn a negative id into a
    // huge index. An id outside the range gives the shared empty text; that is static because a
    // reference to it is returned.
    int i = static_cast<int>(id);
    return i >= 0 && i < static_cast<int>(MusicID::Count) ? _music[static_cast<size_t>(i)] : none;
}

const std::string& ArtConfig::Sound(SoundID id) const {
    static const std::string none;
    int i = static_cast<int>(id);
    return i >= 0 && i < static_cast<int>(SoundID::Count) ? _sounds[static_cast<size_t>(i)] : none;
}

const std::string& ArtConfig::ClassIcon(ClassHero c) const {
    static const std::string none;
    auto it = _classIcons.find(c);
    return it == _classIcons.end() ? none : it->second;
}

// Collects paths in section order and keeps repeats, so a file used by two heroes is listed twice.
std::vector<std::string> ArtConfig::AllPaths() const {
    std::vector<std::string> all;
    auto add = [&](const ArtAnimation& a) { all.insert(all.end(), a.frames.begin(), a.frames.end()); };
    for (const auto& [t, h] : _heroes) {
        // After a successful Parse only the projectile can be empty here, for a hero without a
        // ranged attack. An absent "ranged" animation needs no such test, since it has no frames
        // to add.
        for (const std::string* p : {&h.unit, &h.portrait, &h.projectile, &h.attackSound, &h.hitSound, &h.deathSound})
            if (!p->empty()) all.push_back(*p);
        for (const ArtAnimation* a : {&h.idle, &h.move, &h.melee, &h.ranged, &h.hit, &h.death}) add(*a);
    }
    for (const auto& [m, a] : _maps) {
        all.push_back(a.landscape);
        all.push_back(a.ground);
    }
    all.push_back(_menuLandscape);
    for (const auto& e : _effects) add(e);
    all.insert(all.end(), _sounds.begin(), _sounds.end());
    all.insert(all.end(), _cues.begin(), _cues.end());
    all.push_back(_crystal);
    all.push_back(_coin);
    for (const auto& [k, p] : _classIcons) all.push_back(p);
    return all;
}
