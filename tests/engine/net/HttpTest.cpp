/*
 * Runs the engine's HTTP client against a loopback server and against files in a temporary
 * directory. A request comes back unfinished and is expected to complete while the main-thread
 * queue is pumped, so nearly every case goes through one helper that pumps until the request is
 * done and then hands over its response. The tests judge that response by its ok flag, status,
 * body and error text. They cover the body cap, file addresses, refused schemes, an unreachable
 * host and uploads with headers.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "engine/app/MainThread.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

using engine::Http;
using engine::HttpResponse;

namespace {
using ct::test::LoopbackServer;

// Completion is delivered by the pump, so waiting without pumping would never see the request
// done. A function that returns a value cannot use ASSERT, so a timeout is recorded as a failure
// and the response is still read.
HttpResponse Await(const std::shared_ptr<engine::HttpRequest>& req) {
    EXPECT_TRUE(ct::test::WaitUntil([&] { return req->isDone(); }, [] { engine::MainThread::Pump(); }, 15.0));
    return req->response();
}
}  // namespace

TEST(Http, GetDeliversOnTheMainThreadAndCapsTheBody) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/doc", [](const httplib::Request&, httplib::Response& r) { r.set_content(R"({"version":"2"})", "application/json"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        s.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            // One byte over the cap, the smallest body that has to be refused.
            r.set_content(std::string(Http::kMaxBodyBytes + 1, 'x'), "text/plain");
        });
    });
    // A default thread id stands for no thread, so the comparison below also fails if the callback
    // never ran.
    std::thread::id caller;
    auto req = Http::Get(server.Url("/doc"), [&](const HttpResponse&) { caller = std::this_thread::get_id(); });
    EXPECT_FALSE(req->isDone()) << "never completes inside the call";
    HttpResponse ok = Await(req);
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, R"({"version":"2"})");
    EXPECT_EQ(caller, std::this_thread::get_id());

    HttpResponse missing = Await(Http::Get(server.Url("/missing")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "HTTP status 404");

    HttpResponse huge = Await(Http::Get(server.Url("/huge")));
    EXPECT_FALSE(huge.ok);
    EXPECT_EQ(huge.error, "response is larger than 1 MiB");
    // An oversized body is dropped whole, not handed over cut at the cap.
    EXPECT_TRUE(huge.body.empty());
    // Refused and failed requests must leave the in-flight count too, not just the successful one.
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST(Http, GetReadsFileAddressesAndRefusesOtherSchemes) {
    ct::test::TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // request reads it.
    std::ofstream(dir / "v.json") << R"({"version":"1"})";
    // A local file is read at once and handed over at the very next pump, never later.
    auto local = Http::Get("file://" + (dir / "v.json").string());
    EXPECT_FALSE(local->isDone());
    engine::MainThread::Pump();
    ASSERT_TRUE(local->isDone());
    const HttpResponse& file = local->response();
    EXPECT_TRUE(file.ok) << file.error;
    EXPECT_EQ(file.body, R"({"version":"1"})");

    HttpResponse gone = Await(Http::Get("file://" + (dir / "none.json").string()));
    EXPECT_FALSE(gone.ok);
    EXPECT_FALSE(gone.error.empty());

    // File addresses are read as a browser reads them, without the network library.
    std::ofstream(dir / "a b%.json") << "spaced";
    std::ofstream(dir / "big.json") << std::string(Http::kMaxBodyBytes + 1, 'x');
    const std::string root = dir.path().string();
    struct Case {
        std::string url;
        const char* body;  // nullptr: refused, with `says` in the error
        const char* says;
    };
    // The file on disk is named "a b%.json": %20 must become the space and %25 the percent sign,
    // while a raw space is taken as it is. The query and fragment are cut off before the path is
    // used, and localhost counts as this machine where another host does not. "%2." lacks its
    // second hex digit, and %00 is refused as well although its digits are valid.
    const Case cases[] = {
        {"file://" + root + "/a%20b%25.json", "spaced", ""},
        {"file://localhost" + root + "/a%20b%25.json?x=1#top", "spaced", ""},
        {"file://" + root + "/a b%25.json", "spaced", ""},
        {"file://elsewhere" + root + "/v.json", nullptr, "not a file on this machine"},
        {"file://" + root + "/v%2.json", nullptr, "broken escape"},
        {"file://" + root + "/v.json%00", nullptr, "broken escape"},
        {"file://" + root, nullptr, "cannot read"},
        {"file://" + root + "/big.json", nullptr, "larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        HttpResponse r = Await(Http::Get(c.url));
        // A null body marks a case that must fail, so one table serves both outcomes.
        EXPECT_EQ(r.ok, c.body != nullptr) << c.url << ": " << r.error;
        if (c.body) EXPECT_EQ(r.body, c.body) << c.url;
        else EXPECT_NE(r.error.find(c.says), std::string::npos) << c.url << ": " << r.error;
    }

    HttpResponse ftp = Await(Http::Get("ftp://127.0.0.1/x"));
    EXPECT_FALSE(ftp.ok);
    EXPECT_NE(ftp.error.find("not an http, https or file address"), std::string::npos);

    HttpResponse unreachable = Await(Http::Get("http://127.0.0.1:1/x"));
    EXPECT_FALSE(unreachable.ok);
}

TEST(Http, PutSendsBodyAndHeadersAndRefusesHeaderInjection) {
    // The handler writes to these by reference, so they are declared before the server and outlive
    // it.
    std::string gotBody, gotType, gotMeta, gotPath;
    LoopbackServer server([&](httplib::Server& s) {
        s.Put("/bucket/Pool1/a.json", [&](const httplib::Request& q, httplib::Response& r) {
            gotBody = q.body;
            gotType = q.get_header_value("Content-Type");
            gotMeta = q.get_header_value("x-amz-meta-owner");
            gotPath = q.path;
            r.status = 200;
        });
    });
    HttpResponse put = Await(Http::Put(server.Url("/bucket/Pool1/a.json"), "{\"m_rounds\":[]}",
                                       {{"Content-Type", "application/json"}, {"x-amz-meta-owner", "x"}}));
    EXPECT_TRUE(put.ok) << put.error;
    EXPECT_EQ(gotBody, "{\"m_rounds\":[]}");
    EXPECT_EQ(gotType, "application/json");
    EXPECT_EQ(gotMeta, "x");

    // Emptied so that the last check cannot pass or fail on the first upload's body; had this
    // request arrived, "b" would be here.
    gotBody.clear();
    // The line break would end this header and start a second one, so the whole request is refused
    // before sending.
    HttpResponse injected = Await(Http::Put(server.Url("/bucket/Pool1/a.json"), "b", {{"x-amz-meta-a", "v\r\nX-Evil: 1"}}));
    EXPECT_FALSE(injected.ok);
    EXPECT_NE(injected.error.find("cannot carry"), std::string::npos);
    EXPECT_TRUE(gotBody.empty()) << "nothing was sent";

    // File addresses work for reading only; an upload to one must fail.
    HttpResponse fileput = Await(Http::Put("file:///tmp/x", "b", {}));
    EXPECT_FALSE(fileput.ok);
}
