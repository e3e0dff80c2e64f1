/*
 * Sends text to object storage and logs how each upload ended. Start-up is a chain: Start asks for
 * the dependency check, the answer comes back through the main thread's queue, and
 * OnDependencyCheck then starts analytics and storage. Upload leaves its text and target in public
 * members that UploadStream and GetStorageReference read, so each call overwrites the last
 * request's values. The started tasks are kept in a list that Update polls.
 */
#include "services/CloudUploader.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/MainThread.h"
#include "engine/core/Log.h"
#include "services/GameSettings.h"
#include "services/PrimaryAnalytics.h"

void CloudUploader::Awake() {
    Singleton<CloudUploader>::Awake();
    if (!IsAlive()) return;
    // A prefix set beforehand wins; the settings only fill an empty one.
    if (MyStorageBucket.empty()) MyStorageBucket = GameSettings::StorageBucketUrl();
}

void CloudUploader::Start() {
    engine::MainThread::Install();
    CloudDependencies::CheckAndFixDependenciesAsync(
        [self = engine::Ref<CloudUploader>(this)](DependencyStatus status) {
            // The answer arrives after Start has returned, when this object may be gone; the Ref
            // then gives null and the answer is dropped.
            if (CloudUploader* up = self.Get()) up->OnDependencyCheck(status);
        });
}

void CloudUploader::OnDependencyCheck(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all dependencies: {}", ToString(status));
        return;
    }
    // Reached only with Available; after any other status neither service is started here and
    // IsInitialized stays false.
    PrimaryAnalytics::Instance()->InitializeFirebase();
    InitializeStorage();
}

void CloudUploader::InitializeStorage() {
    // The bucket comes from the settings here: this platform's app configuration names none,
    // so the "gs://name/" replacement never applies.
    storage = engine::ObjectStorage::DefaultInstance();
    _initialized = true;
}

void CloudUploader::Upload(const std::string& fileName, const std::string& jsonText) {
    fileContents = jsonText;
    storageLocation = MyStorageBucket + fileName;
    UploadStream();
}

engine::StorageReference CloudUploader::GetStorageReference() const {
    for (const char* scheme : {"gs://", "http://", "https://", "file://"}) {
        // A backward search from position 0 can match only there, so this is a starts-with test.
        if (storageLocation.rfind(scheme, 0) != 0) continue;
        size_t hostStart = std::string(scheme).size();
        size_t hostEnd = storageLocation.find('/', hostStart);
        std::string host = storageLocation.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
        std::string base = std::string(scheme).substr(0, hostStart - 3) + "://" + host;
        return engine::ObjectStorage::GetInstance(base)->GetReferenceFromUrl(storageLocation);
    }
    // Until InitializeStorage has run, storage is null and the default store is asked for
    // directly.
    auto store = storage ? storage : engine::ObjectStorage::DefaultInstance();
    return store->GetReference(storageLocation);
}

void CloudUploader::UploadStream() {
    engine::StorageReference ref = GetStorageReference();
    engine::Log::Info("Uploading to {} using stream...", ref.path());
    std::string bytes = ToAscii(fileContents);
    // An empty change string and one without an accepted line both end as nullopt.
    auto metadata = fileMetadataChangeString.empty() ? std::nullopt : StringToMetadataChange(fileMetadataChangeString);
    _uploads.push_back({storageLocation, ref.PutBytesAsync(std::move(bytes), metadata)});
}

void CloudUploader::Update() {
    // Checked once a frame; an upload's outcome gets one log line and nothing else depends on it.
    std::erase_if(_uploads, [](const Pending& p) {
        if (!p.task->isCompleted()) return false;
        if (p.task->isFaulted()) engine::Log::Error("Upload to {} failed: {}", p.path, p.task->error());
        else engine::Log::Info("Uploaded {}", p.path);
        // A faulted task leaves the list like a successful one, so nothing retries it. Until this
        // pass sees it completed, a task still counts in UploadsInProgress.
        return true;
    });
}

std::optional<engine::StorageMetadata> CloudUploader::StringToMetadataChange(const std::string& metadataString) {
    engine::StorageMetadata meta;
    bool any = false;
    size_t start = 0;
    // The last line moves start to size + 1, which ends the loop. A text ending in a newline
    // yields one more, empty line, which the blank test skips.
    while (start <= metadataString.size()) {
        size_t end = metadataString.find('\n', start);
        if (end == std::string::npos) end = metadataString.size();
        std::string line = metadataString.substr(start, end - start);
        start = end + 1;
        if (line.find_first_not_of(" \t\r\f\v") == std::string::npos) continue;
        std::vector<std::string> pieces;
        size_t p = 0;
        // Splits at every "=", so "a=b=c" gives three pieces and is ignored, while "a=" gives two
        // and is accepted with an empty value.
        while (true) {
            size_t eq = line.find('=', p);
            pieces.push_back(line.substr(p, eq == std::string::npos ? std::string::npos : eq - p));
            if (eq == std::string::npos) break;
            p = eq + 1;
        }
        if (pieces.size() != 2) {
            engine::Log::Info("Ignoring metadata line '{}' ({} components)", line, pieces.size());
            continue;
        }
        const std::string& key = pieces[0];
        const std::string& value = pieces[1];
        // Names must match exactly, case included; any other key lands in customMetadata. When a
        // key repeats, the later line wins.
        if (key == "CacheControl") meta.cacheControl = value;
        else if (key == "ContentDisposition") meta.contentDisposition = value;
        else if (key == "ContentEncoding") meta.contentEncoding = value;
        else if (key == "ContentLanguage") meta.contentLanguage = value;
        else if (key == "ContentType") meta.contentType = value;
        else meta.customMetadata[key] = value;
        any = true;
    }
    if (!any) return std::nullopt;
    return meta;
}

std::string CloudUploader::ToAscii(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // One "?" per character: skip the continuation bytes of a well-formed sequence.
        size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // Counts only continuation bytes that are really there, so a broken sequence does not
        // swallow the next character: bytes E2 82 41 become "?" and then "A".
        size_t n = 1;
        while (n < len && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out += '?';
        i += n;
    }
    return out;
}

DependencyStatus CloudDependencies::Check(const std::filesystem::path& dir) {
    std::filesystem::path probe = dir / ".write-check";
    // Creating a file tests real write access, including a read-only mount. O_TRUNC lets a probe
    // left from an earlier run be reused.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno == EACCES || errno == EROFS || errno == EPERM ? DependencyStatus::UnavailablePermission
                                                                          : DependencyStatus::UnavailableMissing;
    ::close(fd);
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, and the answer stays
    // Available.
    std::filesystem::remove(probe, ec);
    return DependencyStatus::Available;
}

void CloudDependencies::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    engine::MainThread::Install();
    // The probe is one small file made and removed, so it runs here; its answer still comes on
    // the next frame. On a worker its arrival hung on the clock, and a headless run, which races
    // through its frames, logged its first events before the analytics had their user id.
    const DependencyStatus status = Check(engine::Application::dataPath());
    engine::MainThread::Post([continuation = std::move(continuation), status] { continuation(status); });
}
