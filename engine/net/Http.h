#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse {
    bool ok = false;      // transfer done and, for http(s), a 2xx status
    long status = 0;      // HTTP status; 0 for file:// or when nothing came back
    std::string body;
    std::string error;    // why it failed, empty when ok
};

/// A request running on a worker thread. Its result is handed to the main thread at the next
/// frame (or MainThread::Pump); isDone() and response() change only there.
class HttpRequest {
public:
    bool isDone() const { return _done; }
    const HttpResponse& response() const { return _response; }

private:
    friend struct HttpAccess;
    bool _done = false;
    HttpResponse _response;
};

/// HTTP client on libcurl: one worker thread per request, 10 s time-out (5 s to connect), bodies
/// capped at 1 MiB.
class Http {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr long kTimeoutSeconds = 10;
    static constexpr long kConnectTimeoutSeconds = 5;
    static constexpr size_t kMaxBodyBytes = 1 << 20;

    /// GET of an http, https or file address. The callback runs on the main thread.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, Callback onDone = {});
    /// PUT of `body` to an http or https address with extra headers. Headers whose name or value
    /// could break the request (line breaks, control characters) refuse the whole request.
    static std::shared_ptr<HttpRequest> Put(const std::string& url, std::string body, Headers headers,
                                            Callback onDone = {});
    /// POST of `body` to an http or https address, headers checked as for Put.
    static std::shared_ptr<HttpRequest> Post(const std::string& url, std::string body, Headers headers,
                                             Callback onDone = {});
    /// Requests started and not yet handed back (tests, shutdown).
    static int InFlight();
    /// True for a header name made of token characters and a value without control characters.
    static bool IsSafeHeader(const std::string& name, const std::string& value);
};

}  // namespace engine
