/*
 * Holds the service settings and the content folder, both shared by the whole process. The
 * settings are declared on first use from one table of keys; Load reads a file over them and moves
 * the folder only when that succeeded. The address getters turn relative file addresses into
 * absolute ones, the version document against the content folder and the bucket against the data
 * directory.
 */
#include "services/GameSettings.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace {
std::filesystem::path contentDir = CT_SOURCE_DATA_DIR;

engine::Settings Declared() {
    using K = engine::Settings::Kind;
    engine::Settings s;
    // The default bounds leave a number practically unlimited; ads.seconds and ads.skipAfter
    // narrow them to 0 to 600.
    auto spec = [](const char* key, K kind, const char* def, std::vector<std::string> choices = {}, double min = -1e300,
                   double max = 1e300, bool allowEmpty = false) {
        engine::Settings::Spec sp{.key = std::string(key),
                                  .kind = kind,
                                  .defaultValue = std::string(def),
                                  .choices = std::move(choices),
                                  .min = min,
                                  .max = max,
                                  .allowEmpty = allowEmpty};
        return sp;
    };
    const engine::Settings::Spec specs[] = {
        spec(GameSettings::kVersionUrl, K::Url, "file://version.json", {"file", "http", "https"}),
        spec(GameSettings::kStorageBucket, K::Url, "file://uploads/", {"file", "http", "https"}),
        spec(GameSettings::kAdsAndroidId, K::String, "Rewarded_Android"),
        spec(GameSettings::kAdsIosId, K::String, "Rewarded_iOS"),
        spec(GameSettings::kAdsTestMode, K::Bool, "true"),
        spec(GameSettings::kAdsOutcome, K::Choice, "finished", {"finished", "skipped", "failed"}),
        spec(GameSettings::kAdsReady, K::Bool, "true"),
        spec(GameSettings::kAdsSeconds, K::Float, "3", {}, 0, 600),
        spec(GameSettings::kAdsSkipAfter, K::Float, "1", {}, 0, 600),
        spec(GameSettings::kAnalyticsUserId, K::String, "velmora"),
        spec(GameSettings::kAnalyticsCollectorUrl, K::Url, "", {"http", "https"}, -1e300, 1e300, true),
        spec(GameSettings::kArtDir, K::String, "auto"),
        spec(GameSettings::kUiScale, K::Choice, GameSettings::kUiScaleStored, {GameSettings::kUiScaleStored, "100", "125", "150"}),
    };
    // A rejected key is logged and the loop goes on, so one bad entry does not cost the others.
    for (auto& spec : specs)
        if (std::string error = s.Declare(spec); !error.empty()) engine::Log::Error("{}", error);
    return s;
}
}  // namespace

engine::Settings& GameSettings::Get() {
    // Built once, on the first call, so callers never meet a store without its keys declared.
    static engine::Settings settings = Declared();
    return settings;
}

std::string GameSettings::Load(const std::filesystem::path& dir) {
    std::string error = Get().LoadFile(dir / "settings.json");
    if (error.empty()) contentDir = dir;
    return error;
}

std::filesystem::path GameSettings::ContentDir() { return contentDir; }

std::string GameSettings::ResolveFileUrl(const std::string& url, const std::filesystem::path& base) {
    const std::string prefix = "file://";
    if (url.rfind(prefix, 0) != 0) return url;
    std::string rest = url.substr(prefix.size());
    // A third slash marks an absolute path, which needs no base.
    if (!rest.empty() && rest[0] == '/') return url;
    std::string resolved = (std::filesystem::absolute(base) / rest).lexically_normal().string();
    if (!rest.empty() && rest.back() == '/' && (resolved.empty() || resolved.back() != '/')) resolved += '/';
    return prefix + resolved;
}

std::string GameSettings::VersionDocumentUrl() { return ResolveFileUrl(Get().GetString(kVersionUrl), contentDir); }

std::string GameSettings::StorageBucketUrl() {
    std::string url = ResolveFileUrl(Get().GetString(kStorageBucket), engine::Application::dataPath());
    // CloudUploader appends the file name directly, so without this slash "uploads" and "a.json"
    // would fuse into "uploadsa.json".
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

void GameSettings::Reset() {
    Get().RestoreDefaults();
    // The folder lives outside the settings store, so restoring the defaults alone would leave
    // VersionDocumentUrl resolving against the last loaded folder.
    contentDir = CT_SOURCE_DATA_DIR;
}
