#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ObjectStorage.h"
#include "match/Singleton.h"
#include "services/DependencyStatus.h"

/// Uploads match records to the cloud bucket. Its start-up checks the platform's dependencies
/// and then initialises the first analytics service and the storage.
class CloudUploader : public Singleton<CloudUploader> {
public:
    enum class LogLevel { Debug, Info, Warning, Error };

    std::string MyStorageBucket;  // bucket prefix, ending in "/"
    std::string storageLocation;
    std::string fileContents;
    std::string fileMetadataChangeString;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    std::shared_ptr<engine::ObjectStorage> storage;
    LogLevel logLevel = LogLevel::Info;
    bool operationInProgress = false;

    /// Uploads `jsonText` to MyStorageBucket followed by `fileName`.
    void Upload(const std::string& fileName, const std::string& jsonText);
    /// The reference of storageLocation: web and file addresses through the store of their
    /// scheme and host, anything else as a path of the default store.
    engine::StorageReference GetStorageReference() const;
    /// Parses "Key=Value" lines; none when no line was accepted.
    static std::optional<engine::StorageMetadata> StringToMetadataChange(const std::string& metadataString);
    /// 7-bit ASCII: every character outside it (a whole UTF-8 sequence) becomes "?".
    static std::string ToAscii(const std::string& text);

    bool IsInitialized() const { return _initialized; }
    /// Uploads started and not yet finished.
    size_t UploadsInProgress() const { return _uploads.size(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnDependencyCheck(DependencyStatus status);
    void InitializeStorage();
    void UploadStream();

    struct Pending {
        std::string path;
        std::shared_ptr<engine::StorageTask> task;
    };
    std::vector<Pending> _uploads;
    bool _initialized = false;
};

/// The platform's dependency check of the cloud services: the data directory must be writable
/// (local uploads and analytics live there). The probe looks at the data directory as it is at
/// the call; the continuation runs on the main thread at the next frame.
class CloudDependencies {
public:
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    static DependencyStatus Check(const std::filesystem::path& dir);
};
