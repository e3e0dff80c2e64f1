#include "match/MatchSave.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "frontend/SceneLoader.h"
#include "match/BattleManager.h"
#include "match/GameContent.h"
#include "match/GameManager.h"

void MatchSave::Install() { BattleManager::onPrepareStarting = &MatchSave::OnPrepareStarting; }

void MatchSave::OnPrepareStarting() {
    if (_enabled) SaveNow();
}

bool MatchSave::SaveNow() {
    std::optional<MatchSnapshot> save = MatchSnapshot::Capture();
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
    if (_enabled && engine::PlayerPrefs::HasKey(kKey)) engine::PlayerPrefs::DeleteKey(kKey);
}

std::string MatchSave::Describe(const MatchSnapshot& save) {
    return std::string(ToString(save.map)) + " level " + std::to_string(save.indexLevel + 1) + ", round " +
           std::to_string(save.NextRound());
}

bool MatchSave::Continue() {
    std::optional<MatchSnapshot> save = Load();
    if (!save || !_content()) return false;
    std::optional<LevelSelected> level = _content()->SelectLevel(save->map, save->indexLevel);
    SceneLoader* loader = SceneLoader::Instance();
    if (!level || !loader) return false;
    GameManager::levelSelected = *level;
    _pending = std::move(save);
    loader->LoadScene("MainGame");
    return true;
}

std::optional<MatchSnapshot> MatchSave::TakePending() {
    std::optional<MatchSnapshot> pending = std::move(_pending);
    _pending.reset();
    return pending;
}
