/*
 * Runs HTTP requests and local file reads, and hands each outcome to the main thread. A public
 * call checks its address and headers, then creates a request object and counts it as in flight.
 * Web transfers run in Perform on a detached worker, while refusals and file reads are settled on
 * the calling thread. All of them end in HandOver, which posts Deliver to the main thread; there
 * the response is stored, the count lowered and the callback run. Callers therefore handle
 * failures and successes the same way.
 */
#include "engine/net/Http.h"

#include <strings.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/MainThread.h"
#include "engine/net/CurlLibrary.h"

namespace engine {

namespace {
// Raised in NewRequest and lowered in Deliver, so refused requests and file reads count too while
// their result waits.
std::atomic<int> inFlight{0};

struct Job {
    std::string url;
    const char* method = "GET";  // GET, PUT or POST
    std::string body;
    Http::Headers headers;
    bool sends() const { return std::strcmp(method, "GET") != 0; }
};

// libcurl calls this once per chunk received. With 1,048,000 bytes held, a chunk of 1,000 would
// pass the cap of 1,048,576 and is refused whole.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    size_t n = size * count;
    // Returning less than n aborts the transfer with a write error.
    if (body->size() + n > Http::kMaxBodyBytes) return 0;
    body->append(data, n);
    return n;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The local path of a file address ("file:///p", "file://localhost/p"), percent escapes
/// decoded; empty, with the reason in `error`, for another host or a broken escape.
std::string FilePath(const std::string& url, std::string& error) {
    // The caller has already matched the scheme, in any letter case, so cutting seven characters
    // is enough.
    std::string rest = url.substr(std::strlen("file://"));
    // Query and fragment go before decoding, so an escaped %23 or %3F stays part of the file name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const size_t slash = rest.find('/');
    const std::string host = rest.substr(0, slash);
    if (slash == std::string::npos || (!host.empty() && strcasecmp(host.c_str(), "localhost") != 0)) {
        error = "'" + url + "' is not a file on this machine";
        return {};
    }
    std::string path;
    for (size_t i = slash; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        const int hi = i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1, lo = hi >= 0 ? HexDigit(rest[i + 2]) : -1;
        // A cut-off escape such as a final "%2" leaves lo at -1. %00 is refused as well, since a
        // null byte would end the path early in C calls. "%41" gives 4 * 16 + 1 = 65, the letter
        // A.
        if (lo < 0 || (hi == 0 && lo == 0)) {
            error = "'" + url + "' has a broken escape";
            return {};
        }
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return path;
}

// A local document is read here, without the network library: the game reads its version
// document this way at every start-up.
HttpResponse ReadFile(const std::string& url) {
    HttpResponse r;
    const std::string path = FilePath(url, r.error);
    // A decoded path starts with "/", so empty can only mean failure, and FilePath has already set
    // the error.
    if (path.empty()) return r;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        r.error = "cannot read file " + path;
        return r;
    }
    if (std::filesystem::file_size(path, ec) > Http::kMaxBodyBytes) {
        r.error = "response is larger than 1 MiB";
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    // This tests the input stream, not body: an empty file sets the fail bit on body alone and
    // still succeeds with an empty response.
    if (!in) {
        r.error = "cannot read file " + path;
        return r;
    }
    r.body = body.str();
    r.ok = true;
    return r;
}

// Blocks until the transfer ends, so it belongs on a worker. After easy_init succeeds there is no
// early return, so the header list and the handle are always released.
HttpResponse Perform(const Job& job) {
    HttpResponse r;
    const CurlLibrary* lib = CurlLibrary::Get(r.error);
    if (!lib) {
        r.error = "no network library: " + r.error;
        return r;
    }
    CURL* curl = lib->easy_init();
    if (!curl) {
        r.error = "cannot start an HTTP transfer";
        return r;
    }
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    lib->easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps libcurl from using signals for time-outs, which do not mix with several threads.
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(curl, CURLOPT_TIMEOUT, Http::kTimeoutSeconds);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, Http::kConnectTimeoutSeconds);
    // Stops a transfer early when the server declares its size; OnData enforces the cap when it
    // does not.
    lib->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::kMaxBodyBytes));
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    // Redirects may only lead to the web, never to a local file.
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (job.sends()) {
        // POSTFIELDS alone would make this a POST; the custom request puts the job's own verb in
        // its place.
        lib->easy_setopt(curl, CURLOPT_CUSTOMREQUEST, job.method);
        // The explicit size lets a body contain null bytes. libcurl does not copy the body, so job
        // must outlive easy_perform.
        lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        lib->easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        // An empty Expect removes the header libcurl may add for larger bodies, and with it the
        // wait for a 100 Continue reply.
        headers = lib->slist_append(headers, "Expect:");
        for (auto& [name, value] : job.headers) headers = lib->slist_append(headers, (name + ": " + value).c_str());
        lib->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    } else {
        // Only a GET follows redirects; a PUT answered with 302 ends as the error "HTTP status
        // 302".
        lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    }
    CURLcode rc = lib->easy_perform(curl);
    // Read even after a failure, so status can be 200 while ok is false.
    lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    if (rc == CURLE_WRITE_ERROR || rc == CURLE_FILESIZE_EXCEEDED) {
        r.error = "response is larger than 1 MiB";
        // Drops the partial body of an oversized response. An error status such as 404 keeps the
        // body the server sent.
        r.body.clear();
    } else if (rc != CURLE_OK) {
        r.error = errbuf[0] ? errbuf : lib->easy_strerror(rc);
    } else if (r.status != 0 && (r.status < 200 || r.status >= 300)) {
        r.error = "HTTP status " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    lib->slist_free_all(headers);
    lib->easy_cleanup(curl);
    return r;
}

}  // namespace

struct HttpAccess {
    static void Deliver(const std::shared_ptr<HttpRequest>& req, HttpResponse r, const Http::Callback& cb) {
        // The response and the done flag are set and the count lowered before the callback, which
        // therefore sees a finished request that InFlight no longer counts.
        req->_response = std::move(r);
        req->_done = true;
        --inFlight;
        if (cb) cb(req->_response);
    }
};

namespace {
std::shared_ptr<HttpRequest> NewRequest() {
    MainThread::Install();
    // Counted before any worker starts, so Deliver cannot lower the count first.
    ++inFlight;
    return std::make_shared<HttpRequest>();
}

/// The outcome reaches the request and its callback on the main thread, at the next frame.
void HandOver(std::shared_ptr<HttpRequest> req, HttpResponse r, Http::Callback cb) {
    // The closure shares ownership of the request, so the result can be delivered even if the
    // caller dropped its pointer.
    MainThread::Post([req = std::move(req), r = std::move(r), cb = std::move(cb)]() mutable { HttpAccess::Deliver(req, std::move(r), cb); });
}

std::shared_ptr<HttpRequest> Finish(HttpResponse r, Http::Callback cb) {
    auto req = NewRequest();
    HandOver(req, std::move(r), std::move(cb));
    return req;
}

std::shared_ptr<HttpRequest> Start(Job job, Http::Callback cb) {
    auto req = NewRequest();
    // The detached worker owns its job and callback, so it depends on none of the caller's
    // strings.
    std::thread([req, job = std::move(job), cb = std::move(cb)]() mutable { HandOver(req, Perform(job), std::move(cb)); }).detach();
    return req;
}

std::shared_ptr<HttpRequest> Refuse(const std::string& why, Http::Callback cb) {
    HttpResponse r;
    r.error = why;
    return Finish(std::move(r), std::move(cb));
}

bool HasScheme(const std::string& url, std::initializer_list<const char*> schemes) {
    for (const char* s : schemes)
        if (url.size() > std::strlen(s) && strncasecmp(url.c_str(), s, std::strlen(s)) == 0) return true;
    return false;
}
}  // namespace

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, Callback onDone) {
    if (!HasScheme(url, {"http://", "https://", "file://"}))
        return Refuse("'" + url + "' is not an http, https or file address", std::move(onDone));
    Job job{url, "GET", {}, {}};
    // A local file needs no worker: read at once, it arrives after the same number of frames on
    // every run, which headless runs (whose frames outrun the wall clock) rely on.
    if (HasScheme(url, {"file://"})) return Finish(ReadFile(url), std::move(onDone));
    return Start(std::move(job), std::move(onDone));
}

namespace {
std::shared_ptr<HttpRequest> Send(const char* method, const std::string& url, std::string body, Http::Headers headers,
                                  Http::Callback onDone) {
    if (!HasScheme(url, {"http://", "https://"})) return Refuse("'" + url + "' is not an http or https address", std::move(onDone));
    // One bad header refuses the whole request before a worker starts; the error names the header
    // but leaves out its value.
    for (auto& [name, value] : headers)
        if (!Http::IsSafeHeader(name, value))
            return Refuse("header '" + name + "' has characters a header cannot carry", std::move(onDone));
    return Start(Job{url, method, std::move(body), std::move(headers)}, std::move(onDone));
}
}  // namespace

std::shared_ptr<HttpRequest> Http::Put(const std::string& url, std::string body, Headers headers, Callback onDone) {
    return Send("PUT", url, std::move(body), std::move(headers), std::move(onDone));
}

std::shared_ptr<HttpRequest> Http::Post(const std::string& url, std::string body, Headers headers, Callback onDone) {
    return Send("POST", url, std::move(body), std::move(headers), std::move(onDone));
}

int Http::InFlight() { return inFlight.load(); }

bool Http::IsSafeHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    for (char c : name) {
        // isalnum is undefined for negative values, which a plain char can hold.
        auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || std::strchr("!#$%&'*+-.^_`|~", c))) return false;
    }
    for (char c : value) {
        auto u = static_cast<unsigned char>(c);
        // Carriage return and line feed fall below 0x20, so a value cannot start a header line of
        // its own. Tabs, bytes from 0x80 up and an empty value pass.
        if ((u < 0x20 && u != '\t') || u == 0x7F) return false;
    }
    return true;
}

}  // namespace engine
