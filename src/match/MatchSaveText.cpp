// The save's stored text, apart from the store and scene work in MatchSave.cpp, so the reader can
// be built and fuzzed without the rest of the game.
#include "match/MatchSave.h"

#include "engine/core/Checksum.h"
#include "match/GameContent.h"

std::string MatchSave::ContentChecksum() { return _content() ? _content()->Checksum() : std::string(); }

std::string MatchSave::Encode(const MatchSnapshot& save) {
    nlohmann::ordered_json state = save.ToJson();
    nlohmann::ordered_json doc{{"format", kFormat},
                               {"content", ContentChecksum()},
                               {"check", engine::Checksum::HexOf(state.dump())},
                               {"state", std::move(state)}};
    return doc.dump();
}

std::optional<MatchSnapshot> MatchSave::Decode(const std::string& text, std::string& error) {
    // Ordered, so the state reads back in the form its check was made over.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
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
    if (engine::Checksum::HexOf(doc["state"].dump()) != doc["check"].get<std::string>()) {
        error = "its check does not match (edited or damaged)";
        return std::nullopt;
    }
    if (!doc.contains("content") || doc["content"] != ContentChecksum()) {
        error = "made with other game content";
        return std::nullopt;
    }
    std::optional<MatchSnapshot> save = MatchSnapshot::FromJson(nlohmann::json(doc["state"]), error);
    if (save && _content() && !_content()->SelectLevel(save->map, save->indexLevel)) {
        error = "its level does not exist";
        return std::nullopt;
    }
    return save;
}
