#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Metadata sent with an upload: the standard fields that are set, plus custom entries.
struct StorageMetadata {
    std::optional<std::string> cacheControl, contentDisposition, contentEncoding, contentLanguage, contentType;
    std::map<std::string, std::string> customMetadata;
};

/// An upload in flight. Fields change on the main thread only (at a frame's start).
class StorageTask {
public:
    bool isCompleted() const { return _completed; }
    bool isFaulted() const { return _completed && !_error.empty(); }
    const std::string& error() const { return _error; }

private:
    friend struct StorageTaskAccess;
    bool _completed = false;
    std::string _error;
};

class ObjectStorage;

/// One object of a store: its path inside the store (always starting with "/").
class StorageReference {
public:
    const std::string& path() const { return _path; }
    /// False when the location was refused; error() says why.
    bool isValid() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    /// Writes the bytes (and the metadata, when given) on a worker thread.
    std::shared_ptr<StorageTask> PutBytesAsync(std::string bytes, const std::optional<StorageMetadata>& metadata) const;

private:
    friend class ObjectStorage;
    std::shared_ptr<const ObjectStorage> _store;
    std::string _path;
    std::string _error;
};

/// An object store reached by address. Two kinds: a folder (file:// addresses, and the default
/// instance, a folder of the data directory) and an S3-style web endpoint (http:// and https://:
/// an object is a PUT of its bytes with the metadata as headers). Object paths may not contain
/// empty, "." or ".." segments, so nothing can be written outside the store.
class ObjectStorage : public std::enable_shared_from_this<ObjectStorage> {
public:
    /// The folder store in dataPath()/uploads.
    static std::shared_ptr<ObjectStorage> DefaultInstance();
    /// "http://host", "https://host" or "file://" (the local file system).
    static std::shared_ptr<ObjectStorage> GetInstance(const std::string& schemeAndHost);

    /// A reference from a full address of this store ("https://host/a/b.json", "file:///x/a.json").
    StorageReference GetReferenceFromUrl(const std::string& url) const;
    /// A reference from a path inside this store.
    StorageReference GetReference(const std::string& path) const;

    const std::string& base() const { return _base; }

    /// The custom metadata header prefix of the web form.
    static constexpr const char* kCustomHeaderPrefix = "x-amz-meta-";
    /// Checks each segment of an object path; returns an error text, empty when safe.
    static std::string CheckObjectPath(const std::string& path);

    explicit ObjectStorage(std::string base, std::filesystem::path root) : _base(std::move(base)), _root(std::move(root)) {}

private:
    friend class StorageReference;
    std::shared_ptr<StorageTask> Put(const std::string& path, std::string bytes, const std::optional<StorageMetadata>& meta) const;
    StorageReference MakeReference(std::string path) const;
    std::string _base;             // "http://host", "https://host", "file://" or "" for the default
    std::filesystem::path _root;   // folder stores: where paths start
};

}  // namespace engine
