/*
 * Parses into a fresh record and replaces the kept one only on success, so loading never writes
 * into a record handed out earlier.
 */
#include "match/MatchDataLoader.h"

#include "engine/core/Log.h"

std::shared_ptr<MatchData> MatchDataLoader::Load() {
    if (!m_jsonMatchData) return m_matchData;
    auto data = std::make_shared<MatchData>();
    std::string error;
    if (!MatchData::FromJson(*m_jsonMatchData, *data, error)) {
        engine::Log::Error("MatchDataLoader: {}", error);
        return nullptr;
    }
    m_matchData = data;
    return data;
}
