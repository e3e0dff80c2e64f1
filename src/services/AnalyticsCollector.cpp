/*
 * Delivers queued lines at least once, in file order. Add appends to the outbox, Tick decides
 * whether a post may start, Send posts a batch from the front, and OnPosted either cuts those
 * bytes off or sets a pause. At most one current post is under way, so the front of the file still
 * matches what was sent while new lines join the end. Clear breaks that link, and the generation
 * number makes the old answer void.
 */
#include "services/AnalyticsCollector.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/storage/FileUtil.h"
#include "services/GameSettings.h"

namespace {
constexpr std::chrono::milliseconds kMaxDelay{60'000};

// Created on first use, inside the first collector's constructor. It therefore outlives a
// collector with static lifetime, whose destructor still needs it.
std::vector<AnalyticsCollector*>& Collectors() {
    static std::vector<AnalyticsCollector*> all;
    return all;
}

std::string CollectorUrl() { return GameSettings::Get().GetString(GameSettings::kAnalyticsCollectorUrl); }

/// The first whole lines of the file, up to the batch limits (a lone longer line goes alone).
std::string ReadBatch(const std::filesystem::path& path) {
    // Binary mode keeps the batch byte for byte equal to the file's front; DropFront relies on
    // that length.
    std::ifstream in(path, std::ios::binary);
    std::string batch, line;
    size_t lines = 0;
    while (lines < AnalyticsCollector::kMaxBatchLines && std::getline(in, line)) {
        // getline also succeeds on a last line without a line feed, but sets eof; that line stays
        // in the file for a later batch.
        if (in.eof()) break;  // no line feed yet: a line still being written
        // The 1 counts the line feed. With 200,000 bytes gathered, a line of 70,000 would pass
        // 262,144 and waits. The first line skips this test, or an oversized one would block the
        // queue for good.
        if (lines > 0 && batch.size() + line.size() + 1 > AnalyticsCollector::kMaxBatchBytes) break;
        batch += line;
        batch += '\n';
        ++lines;
    }
    return batch;
}

/// Drops the first `bytes` bytes (whole lines already delivered) from the file.
std::string DropFront(const std::filesystem::path& path, size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    // Read afresh after the answer, so lines appended during the post survive the cut.
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    all.erase(0, std::min(bytes, all.size()));
    // An emptied outbox is removed. Removing a file that is already gone is no error, so that
    // counts as success.
    if (all.empty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return ec ? ec.message() : std::string();
    }
    return engine::WriteFileAtomically(path, all);
}
}  // namespace

AnalyticsCollector::AnalyticsCollector(std::filesystem::path outbox, std::string service)
    : _outbox(std::move(outbox)), _service(std::move(service)) {
    Collectors().push_back(this);
    static bool installed = false;
    // One hook serves all collectors and goes through the list, so a destroyed collector is no
    // longer reached by it.
    if (!installed) {
        installed = true;
        engine::World::AddHook(engine::World::Stage::Input, [] { TickAll(); });
    }
}

AnalyticsCollector::~AnalyticsCollector() { std::erase(Collectors(), this); }

std::filesystem::path AnalyticsCollector::OutboxPath() const { return engine::Application::dataPath() / _outbox; }

void AnalyticsCollector::SetRetryDelay(std::chrono::milliseconds delay) { _firstDelay = delay; }

void AnalyticsCollector::TickAll() {
    // Walks the live list: a Tick must not create or destroy a collector, as that would invalidate
    // the loop.
    for (AnalyticsCollector* c : Collectors()) c->Tick();
}

void AnalyticsCollector::Add(const std::string& line) {
    const std::string url = CollectorUrl();
    if (url.empty()) return;
    if (std::string error = engine::AppendLine(OutboxPath(), line); !error.empty()) {
        engine::Log::Error("Analytics: an event for the collector was not queued: {}", error);
        return;
    }
    _mayHaveLines = true;
    Tick();
}

void AnalyticsCollector::Tick() {
    if (_sending || !_mayHaveLines) return;
    if (std::chrono::steady_clock::now() < _nextTry) return;
    const std::string url = CollectorUrl();
    if (url.empty()) {
        // The file itself is kept; its lines wait until an Add with a collector set raises the
        // flag again.
        _mayHaveLines = false;  // files only: nothing to look at every frame
        return;
    }
    Send(url);
}

void AnalyticsCollector::Send(const std::string& url) {
    std::string batch = ReadBatch(OutboxPath());
    if (batch.empty()) {
        _mayHaveLines = false;
        return;
    }
    _sending = true;
    // Taken before the batch is moved into the post, since OnPosted needs the length.
    const size_t bytes = batch.size();
    const int generation = _generation;
    engine::Http::Headers headers = {{"Content-Type", "application/x-ndjson"}, {kServiceHeader, _service}};
    engine::Http::Post(url, std::move(batch), std::move(headers), [this, bytes, generation](const engine::HttpResponse& r) {
        // Returns before touching _sending, which may by now belong to a newer post.
        if (generation != _generation) return;  // cleared meanwhile: those lines are gone anyway
        OnPosted(r.ok, bytes, r.error);
    });
}

void AnalyticsCollector::OnPosted(bool ok, size_t bytes, const std::string& error) {
    _sending = false;
    if (!ok) {
        // One line per failure streak; the lines wait in the outbox.
        if (_delay.count() == 0) engine::Log::Warn("Analytics: the collector did not take {} events ({}); trying again later", _service, error);
        // A zero delay means no failure so far. From the default the pauses run 1, 2, 4, 8, 16, 32
        // seconds, then stay at 60.
        _delay = _delay.count() == 0 ? _firstDelay : std::min(_delay * 2, kMaxDelay);
        _nextTry = std::chrono::steady_clock::now() + _delay;
        return;
    }
    if (std::string e = DropFront(OutboxPath(), bytes); !e.empty()) {
        // Better sent twice than lost: the lines stay and go again, after a pause.
        engine::Log::Error("Analytics: sent events could not leave the outbox: {}", e);
        // After a success the delay may be 0, and doubling it would give no pause; the lower bound
        // makes it _firstDelay.
        _delay = std::max(_firstDelay, std::min(_delay * 2, kMaxDelay));
        _nextTry = std::chrono::steady_clock::now() + _delay;
        return;
    }
    _delay = std::chrono::milliseconds{0};
    _nextTry = {};
    // A backlog of 250 short lines goes as 100, 100 and 50; the next read is empty and lowers
    // _mayHaveLines.
    Tick();  // the next batch at once
}

void AnalyticsCollector::Clear() {
    ++_generation;
    _sending = false;
    _delay = std::chrono::milliseconds{0};
    _nextTry = {};
    std::error_code ec;
    std::filesystem::remove(OutboxPath(), ec);
    _mayHaveLines = false;
}
