#pragma once
#include <filesystem>
#include <string>

#include "engine/app/Settings.h"

/// The game's service settings (data/settings.json), overridable with --set KEY=VALUE.
/// Keys are declared here with their defaults; the file may set any of them and nothing else.
class GameSettings {
public:
    static constexpr const char* kVersionUrl = "version.url";           // file, http or https
    static constexpr const char* kStorageBucket = "storage.bucket";     // file, http or https, ends in "/"
    static constexpr const char* kAdsAndroidId = "ads.androidId";
    static constexpr const char* kAdsIosId = "ads.iosId";
    static constexpr const char* kAdsTestMode = "ads.testMode";
    static constexpr const char* kAdsOutcome = "ads.outcome";           // finished | skipped | failed
    static constexpr const char* kAdsReady = "ads.ready";
    static constexpr const char* kAdsSeconds = "ads.seconds";           // real seconds an advert lasts
    static constexpr const char* kAdsSkipAfter = "ads.skipAfter";       // real seconds before Skip is offered
    static constexpr const char* kAnalyticsUserId = "analytics.userId";
    static constexpr const char* kAnalyticsCollectorUrl = "analytics.collectorUrl";  // "" = files only
    /// The art set's install folder; "auto" searches the usual ones, "" shows the built-in look.
    static constexpr const char* kArtDir = "art.dir";
    /// The interface scale for this run (100, 125, 150); "stored" takes the player's choice.
    static constexpr const char* kUiScale = "ui.scale";
    static constexpr const char* kUiScaleStored = "stored";

    /// The settings with every key declared; defaults until Load or Set change them.
    static engine::Settings& Get();
    /// Reads settings.json of a content folder (the game's data/ by default) and keeps the folder
    /// for relative file:// addresses. On an error nothing changes.
    static std::string Load(const std::filesystem::path& contentDir);
    static std::string Set(const std::string& key, const std::string& value) { return Get().Set(key, value); }
    static std::string ApplyOverride(const std::string& assignment) { return Get().ApplyOverride(assignment); }

    static std::filesystem::path ContentDir();
    /// The version document's address, a relative file:// one resolved in the content folder.
    static std::string VersionDocumentUrl();
    /// The bucket prefix, a relative file:// one resolved in the data directory, always ending in "/".
    static std::string StorageBucketUrl();
    /// "file://name" with a relative name becomes "file:///base/name"; anything else is unchanged.
    static std::string ResolveFileUrl(const std::string& url, const std::filesystem::path& base);

    /// Defaults again, content folder back to the game's data/ (tests).
    static void Reset();
};
