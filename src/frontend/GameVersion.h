#pragma once
#include <optional>
#include <string>

/// The version document: the latest app version (a decimal integer as text) and the store page
/// the update button opens. The other fields are carried but not used by the game.
struct GameVersion {
    std::string version;
    std::string versionIos;
    std::string description;
    std::string urlAndroid;
    std::string urlIos;

    /// Reads a JSON object by field name; a missing key (or one that is not text) leaves its
    /// field empty. None when the text is not a JSON object; `error` then says why.
    static std::optional<GameVersion> FromJson(const std::string& text, std::string* error = nullptr);
    /// The record as a JSON object, every field present.
    std::string ToJson() const;

    /// A 32-bit decimal integer with an optional sign, blanks around it allowed; none otherwise
    /// ("1.2", "", "7a" and numbers beyond 32 bits are none).
    static std::optional<int> ParseInt(const std::string& text);
    /// True when both texts are integers and the app's is smaller than the document's.
    static bool IsNewer(const std::string& appVersion, const std::string& documentVersion);
};
