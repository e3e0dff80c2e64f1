#include "engine/net/ObjectStorage.h"

#include <cctype>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/MainThread.h"
#include "engine/net/Http.h"
#include "engine/storage/FileUtil.h"

namespace engine {

struct StorageTaskAccess {
    static void Complete(StorageTask& t, std::string error) {
        t._completed = true;
        t._error = std::move(error);
    }
};

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Works byte by byte on UTF-8 text: a space becomes %20 and a two-byte letter becomes two escapes.
// "/" stays as the separator, and "%" is itself escaped, so "a%20b" turns into "a%2520b".
std::string PercentEncodePath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') out += static_cast<char>(c);
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Returns the task still incomplete; the error shows once the posted closure has run, as with a
// real upload that fails.
std::shared_ptr<StorageTask> CompletedLater(std::shared_ptr<StorageTask> task, std::string error) {
    MainThread::Install();
    MainThread::Post([task, error = std::move(error)]() mutable { StorageTaskAccess::Complete(*task, std::move(error)); });
    return task;
}
}  // namespace

std::string ObjectStorage::CheckObjectPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return "object path '" + path + "' does not start with '/'";
    size_t start = 1;
    // The test is <= so that a trailing slash is seen: for "/a/" the last round starts at 3, the
    // size, and finds an empty part. "/" alone fails the same way.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return "object path '" + path + "' has an empty, '.' or '..' part";
        for (unsigned char c : seg)
            if (c < 0x20 || c == 0x7F || c == '\\') return "object path '" + path + "' has a control character or '\\'";
        start = end + 1;
    }
    return {};
}

// Each call makes a new store object over the same folder. The empty base is what sends Put down
// the folder route.
std::shared_ptr<ObjectStorage> ObjectStorage::DefaultInstance() {
    return std::make_shared<ObjectStorage>("", Application::dataPath() / "uploads");
}

// Case is ignored for the comparison, but the address is stored as given. An unknown scheme is not
// refused here; Put reports it.
std::shared_ptr<ObjectStorage> ObjectStorage::GetInstance(const std::string& schemeAndHost) {
    std::string b = Lower(schemeAndHost);
    if (b == "file://") return std::make_shared<ObjectStorage>("file://", std::filesystem::path("/"));
    return std::make_shared<ObjectStorage>(schemeAndHost, std::filesystem::path{});
}

StorageReference ObjectStorage::MakeReference(std::string path) const {
    StorageReference r;
    // The reference shares ownership, so it keeps the store alive. This needs a store already held
    // by a shared_ptr, as both factory methods return.
    r._store = shared_from_this();
    // Must come before the move below, which empties path.
    r._error = CheckObjectPath(path);
    r._path = std::move(path);
    return r;
}

// "a/b" becomes "/a/b"; an empty path becomes "/", which CheckObjectPath refuses.
StorageReference ObjectStorage::GetReference(const std::string& path) const {
    return MakeReference(path.empty() || path[0] != '/' ? "/" + path : path);
}

StorageReference ObjectStorage::GetReferenceFromUrl(const std::string& url) const {
    size_t sep = url.find("://");
    if (sep == std::string::npos) return MakeReference("") ;
    size_t pathStart = url.find('/', sep + 3);
    std::string path = pathStart == std::string::npos ? "" : url.substr(pathStart);
    // Queries and fragments are no part of an object name.
    if (path.find_first_of("?#") != std::string::npos) {
        StorageReference r = MakeReference(path);
        // Replaces whatever the path check found, so the reference is invalid even when the path
        // alone would pass.
        r._error = "address '" + url + "' has a query or fragment";
        return r;
    }
    return MakeReference(path);
}

std::shared_ptr<StorageTask> StorageReference::PutBytesAsync(std::string bytes, const std::optional<StorageMetadata>& metadata) const {
    // A default-made reference has no error text but no store either, hence the second test and
    // the "no store" text.
    if (!isValid() || !_store) return CompletedLater(std::make_shared<StorageTask>(), _error.empty() ? "no store" : _error);
    return _store->Put(_path, std::move(bytes), metadata);
}

std::shared_ptr<StorageTask> ObjectStorage::Put(const std::string& path, std::string bytes,
                                                const std::optional<StorageMetadata>& meta) const {
    auto task = std::make_shared<StorageTask>();
    std::string lower = Lower(_base);
    if (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0) {
        Http::Headers headers;
        std::string contentType = "application/octet-stream";
        if (meta) {
            if (meta->contentType) contentType = *meta->contentType;
            if (meta->cacheControl) headers.emplace_back("Cache-Control", *meta->cacheControl);
            if (meta->contentDisposition) headers.emplace_back("Content-Disposition", *meta->contentDisposition);
            if (meta->contentEncoding) headers.emplace_back("Content-Encoding", *meta->contentEncoding);
            if (meta->contentLanguage) headers.emplace_back("Content-Language", *meta->contentLanguage);
            for (auto& [k, v] : meta->customMetadata) headers.emplace_back(kCustomHeaderPrefix + k, v);
        }
        // Added even without metadata, since libcurl would otherwise label the body as form data.
        headers.emplace_back("Content-Type", contentType);
        // The returned request is not kept; the callback holds the task until the result arrives.
        // Headers refused by Http::Put come back through this callback too.
        Http::Put(_base + PercentEncodePath(path), std::move(bytes), std::move(headers), [task](const HttpResponse& r) {
            StorageTaskAccess::Complete(*task, r.ok ? std::string{} : r.error);
        });
        return task;
    }
    if (!_base.empty() && lower != "file://")
        return CompletedLater(task, "no storage service for '" + _base + "'");
    // The leading slash has to go: appending an absolute path to _root would replace _root instead
    // of extending it.
    std::filesystem::path file = _root / path.substr(1);
    std::string metaText;
    if (meta) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        // Fields that are not set are left out, so metadata with nothing in it is written as "{}".
        auto put = [&](const char* name, const std::optional<std::string>& v) { if (v) j[name] = *v; };
        put("CacheControl", meta->cacheControl);
        put("ContentDisposition", meta->contentDisposition);
        put("ContentEncoding", meta->contentEncoding);
        put("ContentLanguage", meta->contentLanguage);
        put("ContentType", meta->contentType);
        if (!meta->customMetadata.empty()) j["custom"] = meta->customMetadata;
        // Invalid UTF-8 in a value is replaced, where the default handler would throw.
        metaText = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    MainThread::Install();
    // Disk writes stay off the main thread, like the network form.
    std::thread([task, file, bytes = std::move(bytes), metaText = std::move(metaText), hasMeta = meta.has_value()] {
        // The object is written first and its metadata only if that worked. If the second write
        // fails the task reports an error although the object itself is already in place.
        std::string error = WriteFileAtomically(file, bytes);
        if (error.empty() && hasMeta) {
            std::filesystem::path side = file;
            side += ".metadata.json";
            error = WriteFileAtomically(side, metaText);
        }
        MainThread::Post([task, error]() mutable { StorageTaskAccess::Complete(*task, std::move(error)); });
    }).detach();
    return task;
}

}  // namespace engine
