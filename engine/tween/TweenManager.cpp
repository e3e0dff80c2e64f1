/*
 * Advances pooled tweens and sequences once per frame and writes their values. Update makes a pass
 * over the scaled-time list, then over the real-time one; a step spends the delay, reads the start
 * values, moves a loop-and-local position, renders it and then fires callbacks. A sequence writes
 * nothing itself: Seek walks its loops and SeqSpan drives the nested records, which may be
 * sequences too. Killing raises a record's generation and queues its index, but the fields are
 * cleared only once _busy is back to 0, so a kill from inside a callback leaves the storage intact
 * and the changed generation tells the running code to stop.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

using detail::Access;
using detail::Pos;
using detail::Shape;

namespace {

// Frame steps are float sums of 1/60 s; ends closer than this count as reached, so a 0.5 s tween
// ends on the 30th frame and not one frame late from rounding.
constexpr float kTimeEps = 1e-5f;

// A zero-length span still fires what sits exactly at the start, so callbacks at 0 run once per
// forward pass; symmetrically at the end for backward passes.
bool CrossForward(float p0, float p1, float s) { return (s > p0 || (p0 <= 0.f && s <= 0.f)) && s <= p1; }
// The side a span starts from is excluded, so a mark on the border of two steps counts once: going
// 1 to 0.4 and then 0.4 to 0, a mark at 0.4 is crossed by the first span only.
bool CrossBackward(float p0, float p1, float s, float end) { return (s < p0 || (p0 >= end && s >= end)) && s >= p1; }

// Strict order by loop, then by time inside it. The end of loop 0 is before the start of loop 1,
// although both are the same moment in total time.
bool Before(Pos a, Pos b) { return a.loop < b.loop || (a.loop == b.loop && a.local < b.local); }

// A component yields the handle of its game object, so that an object id in Matches also finds
// tweens aimed at that object's components.
Handle OwnerOf(Object* target) {
    if (!target) return {};
    if (auto* c = dynamic_cast<Component*>(target)) return c->gameObject()->GetHandle();
    return target->GetHandle();
}

Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }

float JumpHeight(float power, int jumps, float t) {
    if (t <= 0.f || t >= 1.f) return 0.f;
    float s = t * static_cast<float>(std::max(1, jumps));
    float f = s - std::floor(s);
    return power * 4.f * f * (1.f - f);
}

// Takes `e` as a share of the path's length, not of its point count, so long segments take longer.
// With lengths 0, 1, 4 and e = 0.5, d is 2, which falls in the second segment a third of the way
// along. Needs pathRun and pathLen to have equal sizes, as Startup builds them.
Vector3 PathPoint(const detail::TweenRecord& r, float e) {
    const auto& pts = r.pathRun;
    if (pts.size() < 2) return pts.empty() ? Xyz(r.from) : pts[0];
    float total = r.pathLen.back();
    if (total <= 0.f) return pts.back();
    float d = e * total;
    // Past either end (overshooting eases) the first or last segment is extended. The segment is
    // the first whose end is not short of d, found by halving: paths of sampled curves are long.
    const auto first = r.pathLen.begin() + 1, last = r.pathLen.begin() + static_cast<std::ptrdiff_t>(pts.size() - 1);
    // The last length is left out of the search, so i is at most size - 2 and i + 1 stays a valid
    // index even when d is past the end.
    const size_t i = static_cast<size_t>(std::lower_bound(first, last, d) - first);
    float len = r.pathLen[i + 1] - r.pathLen[i];
    // Repeated points make a segment of no length; dividing by it must be avoided.
    if (len <= 0.f) return pts[i + 1];
    return pts[i] + (pts[i + 1] - pts[i]) * ((d - r.pathLen[i]) / len);
}

}  // namespace

// --- pool -----------------------------------------------------------------------------

void TweenManager::Install() {
    // Every creation path calls this, so a second call must not register the hooks again.
    if (_hookId) return;
    _hookId = World::AddHook(World::Stage::Tweens, [] { Update(); });
    World::SetShownHook(&RenderShown);
}

// Tops the pool up and never shrinks it. Free, waiting and live records all count towards the
// goal: for 200 tweens and 50 sequences with 30 records present, 220 are added. It also lets the
// growth warning appear once more.
void TweenManager::SetCapacity(int tweens, int sequences) {
    _tweenCapacity = std::max(1, tweens);
    _sequenceCapacity = std::max(1, sequences);
    _grewLogged = false;
    size_t want = static_cast<size_t>(_tweenCapacity + _sequenceCapacity);
    size_t have = _free.size() + _pendingFree.size() + static_cast<size_t>(_liveTweens + _liveSequences);
    for (; have < want; ++have) _free.push_back(NewRecord().index);
    for (auto& list : _lists) list.reserve(want);
    _pendingFree.reserve(want);
    Install();
}

// The capacity is a count for the warning, not a limit: Acquire makes records regardless. Going
// from 200 to 201 live tweens with a capacity of 200 raises it to 400. Tweens and sequences share
// the one-time warning flag.
void TweenManager::CountLive(bool sequence, int delta) {
    int& live = sequence ? _liveSequences : _liveTweens;
    int& cap = sequence ? _sequenceCapacity : _tweenCapacity;
    live += delta;
    if (live <= cap) return;
    int old = cap;
    cap = std::max(cap * 2, live);
    if (_grewLogged) return;
    _grewLogged = true;
    Log::Warn("Tween pool: more than {} live {}; capacity raised to {}", old, sequence ? "sequences" : "tweens", cap);
}

// Records live in fixed chunks, so growing the pool does not move them. The record pointers held
// in the lists and the references held by running steps depend on that.
TweenManager::Record& TweenManager::NewRecord() {
    uint32_t idx = _count++;
    if ((idx >> kChunkBits) >= _chunks.size()) _chunks.push_back(std::make_unique<Record[]>(kChunkSize));
    Record& r = At(idx);
    r.index = idx;
    return r;
}

// Records on the free list are either new or already reset by Free, so nothing needs clearing
// here.
TweenManager::Record& TweenManager::Acquire() {
    if (_free.empty()) return NewRecord();
    uint32_t idx = _free.back();
    _free.pop_back();
    return At(idx);
}

// Start values are not read here but at the first step, so a tween with a delay begins from
// whatever the value is by then.
TweenHandle TweenManager::NewTween(Shape shape, Object* target, float duration) {
    Install();
    Record& r = Acquire();
    r.alive = true;
    r.shape = shape;
    r.duration = duration > 0.f ? duration : 0.f;  // also turns NaN into 0
    if (target) {
        r.target = Ref<Object>(target);
        // Remembered apart from the reference, because a target that died and one that was never
        // given both read as empty later.
        r.hasTarget = true;
        r.targetOwner = OwnerOf(target);
    }
    Listed(r);
    CountLive(false, 1);
    return TweenHandle(r.index, r.generation);
}

Sequence TweenManager::NewSequence() {
    Install();
    Record& r = Acquire();
    r.alive = true;
    r.isSequence = true;
    r.ease = Ease::Linear;  // a sequence's own timeline is never eased
    Listed(r);
    CountLive(true, 1);
    return Sequence(r.index, r.generation);
}

// The serial fixes the record's place in creation order. Coming back after a pause or a clock
// change reuses it, so the update order between tweens stays the same.
void TweenManager::Listed(Record& r) {
    r.serial = ++_serial;
    List(r);
}

// Keeps the clock's list sorted by serial with at most one entry per record life. New tweens have
// the highest serial and are appended; one that returns is put back at its old place by binary
// search.
void TweenManager::List(Record& r) {
    const int clock = r.realtime ? 1 : 0;
    if (r.listed[clock]) return;  // its entry is still there: no compaction since it left
    r.listed[clock] = true;
    std::vector<Active>& list = _lists[clock];
    const auto at = list.empty() || list.back().serial < r.serial
                        ? list.end()
                        : std::lower_bound(list.begin(), list.end(), r.serial,
                                           [](const Active& e, uint64_t serial) { return e.serial < serial; });
    // Taken before the insert, which may move the storage and make the iterator invalid.
    const size_t pos = static_cast<size_t>(at - list.begin());
    list.insert(at, {&r, r.generation, r.serial});
    // The insert shifts entries under a running pass, so its bounds must follow. With the cursor
    // at 5, an insert at 3 moves the current entry to 6; without the correction the loop would
    // step that entry twice. Entries newer than the pass lie beyond its end and need no
    // correction.
    if (_passList != clock || r.serial > _passSerial) return;
    if (pos <= _cursor) ++_cursor;  // already passed: it waits for the next pass
    ++_end;
}

// Called after anything that may set playing again. If the parked entry has not been compacted
// away yet, List finds its flag still set and adds no second one.
void TweenManager::Unpark(Record& r) {
    if (!r.parked || !r.playing) return;
    r.parked = false;
    List(r);
}

// The entry in the old list stays until Compact, and Pass skips it by comparing clocks. A parked
// record is not listed here, as Unpark will put it in the list of its new clock.
void TweenManager::SetClock(Record& r, bool realtime) {
    if (r.realtime == realtime) return;
    r.realtime = realtime;
    _compactDue = true;
    if (r.alive && !r.nested && !r.parked) List(r);
}

// Brings a dead record back to the defaults a new tween starts from. The generation is
// deliberately left alone: it was raised by the kill, and resetting it would let old handles match
// the next user of the slot.
void TweenManager::Free(Record& r) {
    // Containers are cleared, not released, so a recycled record reuses their storage.
    r.isSequence = r.nested = false;
    r.target.Reset();
    r.transform.Reset();
    r.hasTarget = false;
    r.targetOwner = {};
    r.id = {};
    r.duration = r.delay = r.delayLeft = 0.f;
    r.loops = 1;
    r.loopType = LoopType::Restart;
    r.ease = Easing::kDefault;
    r.easeParam = Easing::kDefaultParam;
    r.realtime = false;
    r.autoKill = true;
    r.pos = {};
    r.playing = true;
    r.backwards = r.complete = r.started = r.hidden = r.parked = false;
    r.listed[0] = r.listed[1] = false;
    // The functions are destroyed here and not at the kill, since the kill may have come from
    // inside one of them.
    r.onComplete = nullptr;
    r.onRewind = nullptr;
    r.onUpdate = nullptr;
    r.shape = Shape::None;
    r.from = r.to = Vector4(0.f);
    r.jumpPower = 0.f;
    r.numJumps = 1;
    r.rotateMode = RotateMode::Fast;
    r.access = std::monostate{};
    r.path.clear();
    r.pathRun.clear();
    r.pathLen.clear();
    r.items.clear();
    r.lastStart = 0.f;
}

// Callers must make sure _busy is 0. The index leaves the queue before Free runs, because
// destroying a callback's captures can kill further tweens and flush again from inside.
void TweenManager::FlushFrees() {
    while (!_pendingFree.empty()) {
        uint32_t idx = _pendingFree.back();
        _pendingFree.pop_back();
        Free(At(idx));
        _free.push_back(idx);
    }
}

// Must not run during a pass, which walks the lists by index.
void TweenManager::Compact() {
    if (!_compactDue) return;
    _compactDue = false;
    for (int clock = 0; clock < 2; ++clock)
        std::erase_if(_lists[clock], [clock](const Active& a) {
            // The flags of a dead entry are not touched: its record may already serve a new tween,
            // whose own entry they describe.
            if (!a.live() || a.record->nested) return true;
            if (!a.record->parked && a.record->realtime == (clock == 1)) return false;
            // Cleared so that List will insert the record again when it resumes or returns to this
            // clock.
            a.record->listed[clock] = false;
            return true;
        });
    std::erase_if(_hidden, [](const Active& a) { return !a.live(); });
}

// The callback may kill the record that owns it, and the record may be reset before this returns,
// so callers compare the generation afterwards.
void TweenManager::Call(const std::function<void()>& fn) {
    if (!fn) return;
    ++_busy;  // the callback may kill its own record: keep the record's storage until it returns
    fn();
    --_busy;
    if (_busy == 0) FlushFrees();
}

// Kills all live records without completing them. Slot 0 is left out, since index 0 stands for "no
// record" in sequence items.
void TweenManager::Reset() {
    _compactDue = true;
    for (uint32_t i = 1; i < _count; ++i)
        if (At(i).alive) KillRecord(At(i), false);
    if (_busy > 0) return;  // the running update compacts and frees when it unwinds
    FlushFrees();
    for (auto& list : _lists) list.clear();
    _hidden.clear();
}

// --- timeline -----------------------------------------------------------------------------

int TweenManager::Loops(const Record& r) {
    // Repeating a tween of no length would never use up any time, so it counts as one play.
    if (r.duration <= 0.f) return 1;
    // Inside a sequence an endless child plays once, which keeps the child's full length finite.
    if (r.loops < 0) return r.nested ? 1 : -1;
    return std::max(1, r.loops);
}

float TweenManager::FullDuration(const Record& r) {
    int loops = Loops(r);
    return loops < 0 ? INFINITY : r.duration * static_cast<float>(loops);
}

// The end is the full local time of the last loop, not time 0 of the one after: 3 loops of 2 s end
// at {2, 2}. For an endless record this gives the end of loop 0, so callers check Loops first
// where that matters.
Pos TweenManager::EndPos(const Record& r) { return {std::max(0, Loops(r) - 1), r.duration}; }

// A loop border belongs to the loop that starts there, except at the very end. With 3 loops of 2
// s, 4 gives {2, 0}, 5 gives {2, 1} and 6 gives {2, 2}. Negative times and NaN give the start.
Pos TweenManager::PosAt(const Record& r, float a) {
    float d = r.duration;
    if (d <= 0.f || !(a > 0.f)) return {};
    int loops = Loops(r);
    if (loops > 0 && a >= d * static_cast<float>(loops)) return EndPos(r);
    if (loops == 1) return {0, a};
    int loop = static_cast<int>(std::floor(a / d));
    if (loops > 0) loop = std::min(loop, loops - 1);
    return {loop, std::clamp(a - static_cast<float>(loop) * d, 0.f, d)};
}

float TweenManager::FullTime(const Record& r, Pos p) { return static_cast<float>(p.loop) * r.duration + p.local; }

// Moves a position by dt and returns true when it reaches the end of play in that direction. With
// 1 s loops, {0, 0.9} plus 0.3 becomes {1, 0.2}, and {1, 0.1} minus 0.3 becomes {0, 0.8}. The
// record itself is not changed.
bool TweenManager::Advance(const Record& r, Pos from, float dt, bool forward, Pos& to) {
    const float d = r.duration;
    const int loops = Loops(r);
    to = from;
    if (d <= 0.f) {
        to = {};
        return true;
    }
    if (forward) {
        to.local += dt;
        if (to.local < d - kTimeEps) return false;  // most steps stay inside the loop
        while (to.local >= d - kTimeEps) {
            if (loops > 0 && to.loop >= loops - 1) {
                to = EndPos(r);
                return true;
            }
            // A loop that ended slightly early through the tolerance would leave a negative rest;
            // it starts at 0 instead.
            to.local = std::max(0.f, to.local - d);
            ++to.loop;
        }
        return false;
    }
    to.local -= dt;
    // Only loop 0 uses the tolerance, as only there does a backward play end; in later loops the
    // time is borrowed from the loop before.
    while (to.local < (to.loop == 0 ? kTimeEps : 0.f)) {
        if (to.loop == 0) {
            to = {};
            return true;
        }
        to.local += d;
        --to.loop;
    }
    return false;
}

[[gnu::always_inline]] inline void TweenManager::Render(Record& r, Pos p) {
    if (r.isSequence) return;
    // A tween of no length has no fraction to compute, so `complete` picks the end or the start
    // value. Callers therefore set it before they render.
    float t = r.duration > 0.f ? p.local / r.duration : (r.complete ? 1.f : 0.f);
    // Mirrored before easing, so the way back retraces the same curve.
    if (r.loopType == LoopType::Yoyo && p.loop % 2 == 1) t = 1.f - t;
    // The setter may run code that kills this tween, so its record must not be cleared meanwhile.
    ++_busy;
    Apply(r, Easing::Evaluate(r.ease, t, r.easeParam), t);
    --_busy;
}

[[gnu::always_inline]] inline bool TweenManager::TargetLost(const Record& r) {
    // Relies on the order of the enum: shapes from Move on write through a transform, the earlier
    // ones through accessors.
    if (r.shape >= Shape::Move) {
        if (!r.transform) return true;
        // Usually the transform is the target too: one look-up serves both.
        if (r.hasTarget && !(r.target.GetHandle() == r.transform.GetHandle()) && !r.target) return true;
    } else if (r.hasTarget && !r.target) {
        return true;
    }
    return r.id.kind() == TweenId::Kind::Object && !World::ResolveHandle(r.id.object());
}

// Returns false when the write can be skipped, and notes the tween for RenderShown. The transform
// must still exist, so TargetLost is checked earlier in the step.
[[gnu::always_inline]] inline bool TweenManager::Shows(Record& r) {
    // Only endless plain tweens of a transform: what they write nothing reads but the picture.
    // Finite tweens end on a value the game may read; an update callback may read it any frame.
    if (r.loops >= 0 || r.shape < Shape::Move || r.duration <= 0.f || r.onUpdate) return true;
    if (r.transform.Get()->gameObject()->activeInHierarchy()) return true;
    if (!r.hidden) {
        r.hidden = true;
        _hidden.push_back({&r, r.generation, r.serial});
    }
    return false;
}

[[gnu::always_inline]] inline bool TweenManager::MoveInLoop(Record& r, float dt) {
    const float local = r.pos.local + dt;
    if (!(local < r.duration - kTimeEps)) return false;
    r.complete = false;
    // A hidden tween's object still hides (showing it clears the mark), so while nothing that
    // Shows reads of the tween itself changed, only its time moves.
    if (r.hidden && r.loops < 0 && !r.onUpdate) {
        r.pos.local = local;
        return true;
    }
    const uint32_t gen = r.generation;
    if (Shows(r)) Render(r, {r.pos.loop, local});
    // The setter killed the tween. The step counts as done, and the position must not be written
    // to a dead record.
    if (r.generation != gen) return true;
    r.pos.local = local;
    if (r.onUpdate) Call(r.onUpdate);
    return true;
}

// Lets Pass skip the full Step for an ordinary forward tween. False means only that Step has to
// decide, including the kill for a lost target.
[[gnu::always_inline]] inline bool TweenManager::StepInLoop(Record& r, float dt) {
    if (!r.playing || !(dt > 0.f) || r.backwards || r.delayLeft > 0.f || !r.started || r.isSequence || TargetLost(r)) return false;
    return MoveInLoop(r, dt);
}

// Draws tweens whose objects became active again. Their time kept moving while hidden, so one
// render at the present position brings the picture up to date.
void TweenManager::RenderShown() {
    if (_hidden.empty()) return;
    std::vector<Active> still;
    std::vector<Active> list;
    // The list is taken out first so that new notes made meanwhile go to an empty one and do not
    // disturb the loop.
    list.swap(_hidden);
    for (const Active& a : list) {
        if (!a.live() || !a.record->hidden) continue;
        Record& r = *a.record;
        Transform* tr = r.transform.Get();
        if (!tr) continue;  // the next step kills it
        if (!tr->gameObject()->activeInHierarchy()) {
            still.push_back(a);
            continue;
        }
        r.hidden = false;
        Render(r, r.pos);
    }
    // Renders cannot hide anything, but keep whatever was noted meanwhile.
    still.insert(still.end(), _hidden.begin(), _hidden.end());
    _hidden.swap(still);
}

// The full step. State is written before the callbacks run, so they see the new position and can
// restart, pause or kill the tween themselves.
void TweenManager::Step(Record& r, float dt) {
    if (!r.playing || !(dt > 0.f)) return;
    if (TargetLost(r)) {
        KillRecord(r, false);
        return;
    }
    const uint32_t gen = r.generation;
    const bool forward = !r.backwards;
    if (forward && r.delayLeft > 0.f) {
        r.delayLeft -= dt;
        if (r.delayLeft > kTimeEps) return;
        // What the frame has left after the delay goes into play: 0.010 s of delay and a 0.016 s
        // frame leave 0.006 s.
        dt = std::max(0.f, -r.delayLeft);
        r.delayLeft = 0.f;
    }
    if (!r.started) Startup(r);
    if (r.generation != gen) return;
    if (forward && !r.isSequence && MoveInLoop(r, dt)) return;
    Pos to;
    const bool edge = Advance(r, r.pos, dt, forward, to);
    // Set before the render, which reads it for tweens of no length.
    r.complete = forward && edge;
    if (r.isSequence || Shows(r)) Seek(r, r.pos, to, forward, true);
    if (r.generation != gen) return;
    r.pos = to;
    // Cleared before the callbacks, so that one which restarts the tween is not overruled.
    if (edge) r.playing = false;
    if (r.onUpdate) Call(r.onUpdate);
    if (r.generation != gen || !edge) return;
    if (!forward) {
        Call(r.onRewind);
        return;
    }
    Call(r.onComplete);
    // Read after the callback, so clearing autoKill there keeps the tween, while restarting it
    // alone does not. A rewind does not lead here and leaves the tween alive.
    if (r.generation == gen && r.autoKill) KillRecord(r, false);
}

// Renders the way between two positions but leaves storing the new one to the caller. A plain
// tween needs just its final value; a sequence is walked loop by loop so that no item is missed.
// For 2 s loops, {0, 1.5} to {1, 0.5} runs 1.5 to 2, snaps back silently, then runs 0 to 0.5.
void TweenManager::Seek(Record& r, Pos from, Pos to, bool forward, bool callbacks) {
    if (!r.isSequence) {
        Render(r, to);
        return;
    }
    const uint32_t gen = r.generation;
    const float d = r.duration;
    auto mirrored = [&](int loop) { return r.loopType == LoopType::Yoyo && loop % 2 == 1; };
    if (forward) {
        for (int l = from.loop; l <= to.loop; ++l) {
            // A restarting loop snaps everything back to the start without callbacks.
            if (l > from.loop && r.loopType == LoopType::Restart) SeqSpan(r, d, 0.f, false, false);
            float s0 = l == from.loop ? from.local : 0.f;
            float s1 = l == to.loop ? to.local : d;
            bool m = mirrored(l);
            // In a mirrored loop the timeline runs the other way: with d = 2, local 0 to 0.5
            // becomes 2 to 1.5, driven backwards. The generation is checked first because the snap
            // above may have killed the sequence.
            if (r.generation == gen) SeqSpan(r, m ? d - s0 : s0, m ? d - s1 : s1, !m, callbacks);
            if (r.generation != gen) return;
        }
        return;
    }
    for (int l = from.loop; l >= to.loop; --l) {
        if (l < from.loop && r.loopType == LoopType::Restart) SeqSpan(r, 0.f, d, true, false);
        float s0 = l == from.loop ? from.local : d;
        float s1 = l == to.loop ? to.local : 0.f;
        bool m = mirrored(l);
        // Backward play through a mirrored loop climbs the timeline, hence `m` as the direction:
        // with d = 2, local 0.5 to 0 becomes 1.5 to 2.
        if (r.generation == gen) SeqSpan(r, m ? d - s0 : s0, m ? d - s1 : s1, m, callbacks);
        if (r.generation != gen) return;
    }
}

void TweenManager::SeqSpan(Record& seq, float p0, float p1, bool forward, bool callbacks) {
    // Forward play renders in insertion order and backward play in reverse, so when two nested
    // tweens drive one value, the one nearest in time wins.
    const uint32_t gen = seq.generation;
    const size_t n = seq.items.size();
    for (size_t k = 0; k < n; ++k) {
        const detail::SeqItem& it = seq.items[forward ? k : n - 1 - k];
        if (it.child.index == 0) {
            // Callback items fire only while the timeline runs upwards, so the mirrored half of a
            // forward yoyo does not repeat them.
            if (forward && callbacks && CrossForward(p0, p1, it.at)) Call(it.callback);
        } else if (Record* c = Get(it.child.index, it.child.generation)) {
            DriveChild(*c, it.at, p0, p1, forward, callbacks, seq.duration);
        }
        if (seq.generation != gen) return;
    }
}

// Turns a span of the sequence's timeline into the child's own time, which starts at `at` plus its
// delay. A 2 s child at 1 with a delay of 0.5 sees the span 1 to 2 as 0 to 0.5.
void TweenManager::DriveChild(Record& c, float at, float p0, float p1, bool forward, bool callbacks, float seqEnd) {
    if (TargetLost(c)) {
        KillRecord(c, false);
        return;
    }
    const uint32_t gen = c.generation;
    const float s = at + c.delay;
    const float full = FullDuration(c);
    Pos to;
    if (full <= 0.f) {
        // With no length there is no span to clamp, so the child acts when its start is crossed,
        // like a callback item.
        if (!(forward ? CrossForward(p0, p1, s) : CrossBackward(p0, p1, s, seqEnd))) return;
        to = forward ? EndPos(c) : Pos{};
    } else {
        float a0 = std::clamp(p0 - s, 0.f, full);
        float a1 = std::clamp(p1 - s, 0.f, full);
        // The span lies wholly before or after the child. Rendering anyway would let a finished
        // child overwrite a later one that drives the same value.
        if (a0 == a1) return;
        if (!c.started && a1 <= 0.f) return;  // never played: nothing to put back
        to = PosAt(c, a1);
        // A nested sequence must start its walk from where this span begins, even if its stored
        // position differs.
        if (c.isSequence) c.pos = PosAt(c, a0);  // a plain tween only renders where it lands
    }
    // Start values are read when play first reaches the child, so it continues from what earlier
    // children have written.
    if (!c.started) Startup(c);
    c.complete = forward && !Before(to, EndPos(c));
    Seek(c, c.pos, to, forward, callbacks);
    if (c.generation != gen) return;
    c.pos = to;
    if (!callbacks) return;
    Call(c.onUpdate);
    if (c.generation != gen) return;
    if (forward && c.complete) Call(c.onComplete);
    else if (!forward && to == Pos{}) Call(c.onRewind);
}

// Reads the value the tween starts from. Restart leaves `started` set, so a replay begins at the
// same value and not where the last play ended.
void TweenManager::Startup(Record& r) {
    r.started = true;
    if (r.isSequence) return;
    ++_busy;
    Transform* tr = r.transform.Get();
    switch (r.shape) {
        case Shape::Float:
        case Shape::Vector2:
        case Shape::Vector3:
        case Shape::Color:
            std::visit(
                [&](auto& a) {
                    using A = std::decay_t<decltype(a)>;
                    if constexpr (std::is_same_v<A, Access<float>>) {
                        // Without a getter `from` keeps the value it already has.
                        if (a.get) r.from = Vector4(a.get(), 0.f, 0.f, 0.f);
                    } else if constexpr (std::is_same_v<A, Access<Vector2>>) {
                        if (a.get) r.from = Vector4(a.get(), 0.f, 0.f);
                    } else if constexpr (std::is_same_v<A, Access<Vector3>>) {
                        if (a.get) r.from = Vector4(a.get(), 0.f);
                    } else if constexpr (std::is_same_v<A, Access<Color>>) {
                        if (a.get) {
                            Color c = a.get();
                            r.from = Vector4(c.r, c.g, c.b, c.a);
                        }
                    }
                },
                r.access);
            break;
        case Shape::Move:
        case Shape::Jump:
            if (tr) r.from = Vector4(tr->position(), 0.f);
            break;
        case Shape::LocalMove:
            if (tr) r.from = Vector4(tr->localPosition(), 0.f);
            break;
        case Shape::Scale:
            if (tr) r.from = Vector4(tr->localScale(), 0.f);
            break;
        case Shape::LocalRotate:
            if (tr) {
                Vector3 s = tr->localEulerAngles();
                if (r.rotateMode == RotateMode::Fast)
                    for (int i = 0; i < 3; ++i) {
                        // Start from the angle equivalent to s that lies within 180 degrees of the end.
                        float delta = std::remainder(r.to[i] - s[i], 360.f);
                        // For s = 350 and an end of 10 the remainder is 20, so the start becomes
                        // -10 and the object turns 20 degrees, not 340 back.
                        s[i] = r.to[i] - delta;
                    }
                r.from = Vector4(s, 0.f);
            }
            break;
        case Shape::AnchorX:
            // The cast is unchecked: the transform must be a RectTransform. Both anchor shapes
            // keep their single number in x, which Apply reads back.
            if (tr) r.from.x = static_cast<RectTransform*>(tr)->anchoredPosition.x;
            break;
        case Shape::AnchorY:
            if (tr) r.from.x = static_cast<RectTransform*>(tr)->anchoredPosition.y;
            break;
        case Shape::Path:
        case Shape::LocalPath:
            if (tr) {
                Vector3 start = r.shape == Shape::Path ? tr->position() : tr->localPosition();
                r.from = Vector4(start, 0.f);
                // The run is the current position followed by the given points, with the distance
                // walked up to each: (0,0,0), (3,0,0), (3,4,0) gives 0, 3, 7. `path` itself is
                // left as it was set.
                r.pathRun.clear();
                r.pathRun.push_back(start);
                r.pathRun.insert(r.pathRun.end(), r.path.begin(), r.path.end());
                r.pathLen.assign(1, 0.f);
                for (size_t i = 1; i < r.pathRun.size(); ++i)
                    r.pathLen.push_back(r.pathLen.back() + glm::length(r.pathRun[i] - r.pathRun[i - 1]));
            }
            break;
        case Shape::None: break;
    }
    --_busy;
}

// `e` is the eased progress and may leave 0..1; `t` is the plain one. The accessor type must match
// the shape, since std::get throws on any other.
void TweenManager::Apply(Record& r, float e, float t) {
    const Vector4 v = r.from + (r.to - r.from) * e;
    switch (r.shape) {
        case Shape::Float:
            if (auto& a = std::get<Access<float>>(r.access); a.set) a.set(v.x);
            return;
        case Shape::Vector2:
            if (auto& a = std::get<Access<Vector2>>(r.access); a.set) a.set(Vector2(v.x, v.y));
            return;
        case Shape::Vector3:
            if (auto& a = std::get<Access<Vector3>>(r.access); a.set) a.set(Xyz(v));
            return;
        case Shape::Color:
            if (auto& a = std::get<Access<Color>>(r.access); a.set) a.set(Color(v.x, v.y, v.z, v.w));
            return;
        case Shape::None: return;
        default: break;
    }
    Transform* tr = r.transform.Get();
    if (!tr) return;
    switch (r.shape) {
        case Shape::Move: tr->SetPosition(Xyz(v)); break;
        case Shape::LocalMove: tr->SetLocalPosition(Xyz(v)); break;
        case Shape::Jump: {
            Vector3 p = Xyz(v);
            // The height follows plain time while the ground movement follows the ease, so the
            // jumps all last equally long.
            p.y += JumpHeight(r.jumpPower, r.numJumps, t);
            tr->SetPosition(p);
            break;
        }
        case Shape::Scale: tr->SetLocalScale(Xyz(v)); break;
        case Shape::LocalRotate: tr->SetLocalEulerAngles(Xyz(v)); break;
        case Shape::AnchorX: static_cast<RectTransform*>(tr)->anchoredPosition.x = v.x; break;
        case Shape::AnchorY: static_cast<RectTransform*>(tr)->anchoredPosition.y = v.x; break;
        case Shape::Path: tr->SetPosition(PathPoint(r, e)); break;
        case Shape::LocalPath: tr->SetLocalPosition(PathPoint(r, e)); break;
        default: break;
    }
}

// --- control ---------------------------------------------------------------------------------

void TweenManager::Play(Record& r, bool setDirection, bool backwards) {
    if (r.nested) return;
    if (setDirection) r.backwards = backwards;
    // Backward play from the very start has nowhere to go, just as a completed forward play has
    // not; neither is set playing.
    if (r.backwards) r.playing = !(r.pos == Pos{});
    else r.playing = !(Loops(r) > 0 && r.complete);
    Unpark(r);
}

void TweenManager::Restart(Record& r, bool includeDelay) {
    if (r.nested) return;
    const uint32_t gen = r.generation;
    // Puts the start values back silently. A tween that never started has written nothing, and a
    // lost target is left for the next step to find.
    if (r.started && !TargetLost(r)) {
        r.complete = false;
        Seek(r, r.pos, Pos{}, false, false);
        if (r.generation != gen) return;
    }
    r.pos = {};
    r.complete = false;
    r.backwards = false;
    r.delayLeft = includeDelay ? r.delay : 0.f;
    r.playing = true;
    Unpark(r);
}

void TweenManager::Goto(Record& r, float time, bool andPlay) {
    if (r.nested) return;
    if (TargetLost(r)) {
        KillRecord(r, false);
        return;
    }
    const uint32_t gen = r.generation;
    if (!r.started) Startup(r);
    const float full = FullDuration(r);
    // std::clamp would let NaN through, so it is turned into the start. For an endless tween the
    // upper bound is infinity.
    time = std::isnan(time) ? 0.f : std::clamp(time, 0.f, full);
    Pos to = PosAt(r, time);
    // A jump to the present position counts as forward.
    bool forward = !Before(to, r.pos);
    r.complete = Loops(r) > 0 && time >= full;
    Seek(r, r.pos, to, forward, false);
    if (r.generation != gen) return;
    r.pos = to;
    // A jump uses up any delay still waiting, or the next step would sit it out first.
    r.delayLeft = 0.f;
    if (andPlay) Play(r, false, false);
    else r.playing = false;
}

// Safe to call twice, as a dead record returns at once. Nested records die with their sequence,
// and completing it jumps them to their end without their callbacks.
void TweenManager::KillRecord(Record& r, bool complete) {
    if (!r.alive) return;
    const uint32_t gen = r.generation;
    if (complete && !TargetLost(r)) {
        if (!r.started) Startup(r);
        // An endless tween has no last loop, so it finishes the one it is in.
        Pos end = Loops(r) > 0 ? EndPos(r) : Pos{r.pos.loop, r.duration};
        r.complete = true;
        Seek(r, r.pos, end, true, false);
        if (r.generation != gen) return;
        r.pos = end;
        Call(r.onComplete);
        if (r.generation != gen) return;  // the callback killed it already
    }
    r.alive = false;
    // From here on handles and list entries no longer match. This comes before the children are
    // killed and before anything can be cleared, so code further up the stack sees the change.
    ++r.generation;
    _compactDue = true;
    CountLive(r.isSequence, -1);
    for (const auto& it : r.items)
        if (Record* c = Get(it.child.index, it.child.generation)) KillRecord(*c, false);
    _pendingFree.push_back(r.index);
    if (_busy == 0) FlushFrees();
}

bool TweenManager::Matches(const Record& r, const TweenId& id) {
    // Without this the empty id would equal the id of every untagged tween.
    if (id.IsNone()) return false;
    if (r.id == id) return true;
    if (id.kind() != TweenId::Kind::Object || !r.hasTarget) return false;
    return r.target.GetHandle() == id.object() || r.targetOwner == id.object();
}

// --- update ----------------------------------------------------------------------------------

void TweenManager::Update() {
    Pass(false, Time::deltaTime());
    // Most frames have no real-time tween at all (only paused screens use them).
    if (!_lists[1].empty()) Pass(true, Time::unscaledDeltaTime());
}

void TweenManager::Update(bool realtime, float dt) { Pass(realtime, dt); }

// Steps the entries that were listed when the pass began, in creation order. Positions are indexes
// because callbacks can add tweens and so move the list's storage.
void TweenManager::Pass(bool realtime, float dt) {
    ++_busy;
    // A pass run from inside another (a callback updating the tweens) keeps the outer one's place.
    const int outerList = _passList;
    const size_t outerCursor = _cursor, outerEnd = _end;
    const uint64_t outerSerial = _passSerial;
    const int clock = realtime ? 1 : 0;
    std::vector<Active>& list = _lists[clock];
    _passList = clock;
    _passSerial = _serial;
    _end = list.size();  // tweens made during this pass start next time
    for (_cursor = 0; _cursor < _end; ++_cursor) {
        // Copied, since an insert during the step may move the entry.
        const Active a = list[_cursor];
        if (!a.live() || a.record->nested) continue;
        Record& r = *a.record;
        if (r.realtime != realtime) continue;  // moved to the other clock: compaction drops this entry
        if (!r.playing) {
            // A stopped tween leaves the list at the next compaction and costs nothing per frame
            // until Unpark brings it back.
            r.parked = true;
            _compactDue = true;
            continue;
        }
        if (StepInLoop(r, dt)) continue;
        Step(r, dt);
    }
    _passList = outerList;
    _cursor = outerCursor;
    _end = outerEnd;
    _passSerial = outerSerial;
    --_busy;
    // An outer pass or callback still relies on the lists and records, so only the outermost level
    // cleans up.
    if (_busy > 0) return;
    Compact();
    FlushFrees();
}

}  // namespace engine
