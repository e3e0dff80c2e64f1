/*
 * Turns the running match into checked text under one settings key, and that text back into a
 * match to continue. When the battle manager calls its prepare-starting hook, SaveNow captures,
 * encodes and stores. Continue goes the other way: Load decodes, the level is selected, and the
 * save waits in _pending while MainGame loads, until TakePending hands it out. The content's
 * checksum goes into the text and is compared on reading, so saving and loading need the same
 * content set.
 */
#include "match/MatchSave.h"

#include "engine/core/Checksum.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "frontend/SceneLoader.h"
#include "match/BattleManager.h"
#include "match/GameContent.h"
#include "match/GameManager.h"

std::string MatchSave::ContentChecksum() { return _content() ? _content()->Checksum() : std::string(); }

void MatchSave::Install() { BattleManager::onPrepareStarting = &MatchSave::OnPrepareStarting; }

void MatchSave::OnPrepareStarting() {
    if (_enabled) SaveNow();
}

std::string MatchSave::Encode(const MatchSnapshot& save) {
    nlohmann::ordered_json state = save.ToJson();
    // The list is evaluated left to right, so the check is taken from state before the last entry
    // moves it away. Putting "state" ahead of "check" would hash an emptied value.
    nlohmann::ordered_json doc{{"format", kFormat},
                               {"content", ContentChecksum()},
                               {"check", engine::Checksum::HexOf(state.dump())},
                               {"state", std::move(state)}};
    return doc.dump();
}

std::optional<MatchSnapshot> MatchSave::Decode(const std::string& text, std::string& error) {
    // Ordered, so the state reads back in the form its check was made over.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
    // With exceptions turned off, parse reports bad text as a discarded value. A bare number or
    // list parses, but has no fields to look up.
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (!doc.contains("format") || doc["format"] != kFormat) {
        error = "format " + (doc.contains("format") ? doc["format"].dump() : std::string("missing")) + ", this game reads " +
                std::to_string(kFormat);
        return std::nullopt;
    }
    if (!doc.contains("state") || !doc.contains("check") || !doc["check"].is_string()) {
        error = "state or check missing";
        return std::nullopt;
    }
    // The state is dumped again before hashing, so extra whitespace in the text does no harm,
    // while a changed value or key order does. The check covers the state alone, not format or
    // content.
    if (engine::Checksum::HexOf(doc["state"].dump()) != doc["check"].get<std::string>()) {
        error = "its check does not match (edited or damaged)";
        return std::nullopt;
    }
    if (!doc.contains("content") || doc["content"] != ContentChecksum()) {
        error = "made with other game content";
        return std::nullopt;
    }
    // Only now turned into plain json, which sorts its keys; doing so before the check would
    // change the dump.
    std::optional<MatchSnapshot> save = MatchSnapshot::FromJson(nlohmann::json(doc["state"]), error);
    if (save && _content() && !_content()->SelectLevel(save->map, save->indexLevel)) {
        error = "its level does not exist";
        return std::nullopt;
    }
    return save;
}

bool MatchSave::SaveNow() {
    std::optional<MatchSnapshot> save = MatchSnapshot::Capture();
    // Having nothing to capture returns quietly; only a refused store is logged.
    if (!save) return false;
    const std::string text = Encode(*save);
    if (!engine::PlayerPrefs::Atomically([&] { engine::PlayerPrefs::SetString(kKey, text); })) {
        engine::Log::Error("The match could not be saved at round {}", save->NextRound());
        return false;
    }
    if (onSaved) onSaved(*save);
    return true;
}

std::optional<MatchSnapshot> MatchSave::Load() {
    if (!engine::PlayerPrefs::HasKey(kKey)) return std::nullopt;
    const std::string text = engine::PlayerPrefs::GetString(kKey, "");
    // Stands as the reason when the key holds no text, because Decode is then not called.
    std::string error = "not a text";
    std::optional<MatchSnapshot> save = text.empty() ? std::nullopt : Decode(text, error);
    if (save) return save;
    // Kept for a look, never offered again; the key and its move are one transaction.
    const std::string aside = std::string(kKey) + ".unreadable-" + engine::FileTimeStamp();
    engine::PlayerPrefs::Atomically([&] {
        engine::PlayerPrefs::SetString(aside, text);
        engine::PlayerPrefs::DeleteKey(kKey);
    });
    engine::Log::Error("Saved match is unreadable ({}); moved to setting '{}'", error, aside);
    return std::nullopt;
}

std::optional<MatchSnapshot> MatchSave::Peek() {
    if (!engine::PlayerPrefs::HasKey(kKey)) return std::nullopt;
    std::string error;
    return Decode(engine::PlayerPrefs::GetString(kKey, ""), error);
}

void MatchSave::Delete() {
    // While saving is off the key stays, so a replay cannot remove the player's own save.
    if (_enabled && engine::PlayerPrefs::HasKey(kKey)) engine::PlayerPrefs::DeleteKey(kKey);
}

std::string MatchSave::Describe(const MatchSnapshot& save) {
    // An indexLevel of 2 with 6 rounds played reads "level 3, round 7".
    return std::string(ToString(save.map)) + " level " + std::to_string(save.indexLevel + 1) + ", round " +
           std::to_string(save.NextRound());
}

bool MatchSave::Continue() {
    std::optional<MatchSnapshot> save = Load();
    if (!save || !_content()) return false;
    std::optional<LevelSelected> level = _content()->SelectLevel(save->map, save->indexLevel);
    SceneLoader* loader = SceneLoader::Instance();
    if (!level || !loader) return false;
    // Set only after all checks have passed, and before LoadScene, so the new scene finds both the
    // level and the pending save.
    GameManager::levelSelected = *level;
    _pending = std::move(save);
    loader->LoadScene("MainGame");
    return true;
}

std::optional<MatchSnapshot> MatchSave::TakePending() {
    std::optional<MatchSnapshot> pending = std::move(_pending);
    // A moved-from optional still counts as holding a value; without the reset a second call would
    // hand out an emptied save.
    _pending.reset();
    return pending;
}
