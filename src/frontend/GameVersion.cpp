/*
 * Reads and writes the version document as JSON and tells whether it names a newer version than
 * the app's. FromJson fails on text that doesn't parse or isn't an object, yet a field that is
 * absent or not a string just keeps its default. IsNewer compares whole numbers, which ParseInt
 * takes from the texts.
 */
#include "frontend/GameVersion.h"

#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonText.h"

namespace {
void Read(const nlohmann::json& doc, const char* key, std::string& field) {
    auto it = doc.find(key);
    if (it != doc.end() && it->is_string()) field = it->get<std::string>();
}
}  // namespace

std::optional<GameVersion> GameVersion::FromJson(const std::string& text, std::string* error) {
    nlohmann::json doc;
    std::string why = engine::JsonText::Parse(text, doc);
    if (why.empty() && !doc.is_object()) why = "the document is not a JSON object";
    if (!why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    GameVersion v;
    Read(doc, "version", v.version);
    Read(doc, "versionIos", v.versionIos);
    Read(doc, "description", v.description);
    Read(doc, "urlAndroid", v.urlAndroid);
    Read(doc, "urlIos", v.urlIos);
    return v;
}

std::string GameVersion::ToJson() const {
    // ordered_json writes the keys in the order given here; the plain json type would sort them by
    // name.
    nlohmann::ordered_json doc{{"version", version},
                               {"versionIos", versionIos},
                               {"description", description},
                               {"urlAndroid", urlAndroid},
                               {"urlIos", urlIos}};
    return doc.dump();
}

std::optional<int> GameVersion::ParseInt(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b < e && text[b] == '+') {
        ++b;  // from_chars takes a minus but not a plus
        // Without this check "+-5" would lose its plus and be read as -5.
        if (b < e && text[b] == '-') return std::nullopt;
    }
    if (b == e) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, value);
    // The whole text must be used up: "12a" stops at the a and is refused, as is a number too
    // large for an int.
    if (ec != std::errc{} || end != text.data() + e) return std::nullopt;
    return value;
}

bool GameVersion::IsNewer(const std::string& appVersion, const std::string& documentVersion) {
    std::optional<int> app = ParseInt(appVersion);
    std::optional<int> latest = ParseInt(documentVersion);
    // Compared as numbers, 9 is older than 10, which a text comparison would get wrong. If either
    // side isn't a number, the answer is false.
    return app && latest && *app < *latest;
}
