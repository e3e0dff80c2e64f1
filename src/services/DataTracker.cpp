/*
 * Sorts finished matches into pool folders and uploads the ones that qualify through
 * CloudUploader. Wins are chosen by chapter and level alone, losses by chapter, level and round.
 * When GetFolder gives none, Track returns without uploading.
 */
#include "services/DataTracker.h"

#include <cctype>

#include "engine/app/Application.h"
#include "services/CloudUploader.h"

std::string DataTracker::SafeNamePart(const std::string& text) {
    std::string out;
    // The loop uses unsigned char because isalnum is undefined for negative values. Replacement
    // works byte by byte, so one multi-byte character can become several underscores.
    for (unsigned char c : text) out += std::isalnum(c) || c == '.' || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    // ".." becomes "__" and an empty part becomes "_", so no part of the name is ever empty.
    if (out.find_first_not_of('.') == std::string::npos) out = std::string(out.size() ? out.size() : 1, '_');
    return out;
}

std::string DataTracker::GenName(IdMapSelection chapter, int level, int round) {
    (void)chapter;
    (void)level;
    // Round 20 of version "1.2" on device "ab" gives "20_1.2_ab".
    return std::to_string(round) + "_" + SafeNamePart(engine::Application::version()) + "_" +
           SafeNamePart(engine::Application::deviceUniqueIdentifier());
}

std::optional<std::string> DataTracker::GetFolder(IdMapSelection chapter, int level, int round, bool isWin) {
    using M = IdMapSelection;
    if (isWin) {
        if ((chapter == M::Crystal && level == 5) || (chapter == M::RangeOfFire && level == 3)) return "Pool4";
        if ((chapter == M::Zelphy && level == 5) || (chapter == M::RangeOfFire && (level == 4 || level == 5))) return "Pool5";
        return std::nullopt;
    }
    bool collected = (chapter == M::Zelphy && (level == 4 || level == 5)) || (chapter == M::Crystal && level == 3);
    if (!collected) return std::nullopt;
    // Both bounds are inclusive: a loss in round 22 goes to Pool1 and one in round 23 to Pool2,
    // while rounds below 18 or above 30 are not collected.
    if (round >= 18 && round <= 22) return "Pool1";
    if (round >= 23 && round <= 25) return "Pool2";
    if (round >= 26 && round <= 30) return "Pool3";
    return std::nullopt;
}

void DataTracker::Track(IdMapSelection chapter, int level, int round, bool isWin, const std::string& json) {
    std::string name = GenName(chapter, level, round);
    std::optional<std::string> folder = GetFolder(chapter, level, round, isWin);
    if (!folder) return;
    CloudUploader::Instance()->Upload(*folder + "/" + name + ".json", json);
}
