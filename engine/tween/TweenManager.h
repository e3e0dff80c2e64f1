#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <functional>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

/// Owns every tween and sequence: the pools, the per-frame update and killing.
/// The update runs at the frame loop's tween stage: scaled-time tweens first, then real-time ones.
/// Pooled records never move, so callbacks may create and kill tweens freely; a killed record
/// is recycled only once no callback is running.
class TweenManager {
public:
    static constexpr int kDefaultTweens = 200;
    static constexpr int kDefaultSequences = 50;

    /// Plugs the update into the frame loop once; later calls do nothing. Making a tween calls it.
    static void Install();
    /// Kills every tween and sequence without callbacks; handles read dead. World::Reset calls it.
    static void Reset();
    /// Pre-allocates room for this many live tweens and sequences. Going past it grows the pools
    /// (logged once) and never drops a tween.
    static void SetCapacity(int tweens, int sequences);
    static int TweenCapacity() { return _tweenCapacity; }
    static int SequenceCapacity() { return _sequenceCapacity; }
    /// Live (not killed) tweens and sequences, nested ones included.
    static int LiveTweens() { return _liveTweens; }
    static int LiveSequences() { return _liveSequences; }

    /// One update of both clocks, as the frame loop's tween stage runs it.
    static void Update();
    /// Advances only the tweens on one clock by `dt` seconds.
    static void Update(bool realtime, float dt);

private:
    friend class Tween;
    friend class TweenHandle;
    friend class Sequence;
    using Record = detail::TweenRecord;
    using Pos = detail::Pos;
    /// A top-level record the frame loop steps. Records never move, so the pointer stays good;
    /// the generation tells whether it still holds the same tween.
    struct Active {
        Record* record;
        uint32_t generation;
        uint64_t serial;
        bool live() const { return record->alive && record->generation == generation; }
    };

    static TweenHandle NewTween(detail::Shape shape, Object* target, float duration);
    static Sequence NewSequence();
    static Record& At(uint32_t index) { return _chunks[index >> kChunkBits][index & (kChunkSize - 1)]; }
    static Record* Get(uint32_t index, uint32_t generation) {
        if (index == 0 || index >= _count) return nullptr;
        Record& r = At(index);
        return r.alive && r.generation == generation ? &r : nullptr;
    }
    static Record& NewRecord();
    static Record& Acquire();

    // Timeline.
    static int Loops(const Record& r);
    static float FullDuration(const Record& r);
    static Pos EndPos(const Record& r);
    static Pos PosAt(const Record& r, float fullTime);
    static float FullTime(const Record& r, Pos p);
    static bool Advance(const Record& r, Pos from, float dt, bool forward, Pos& to);
    static void Step(Record& r, float dt);
    static void Seek(Record& r, Pos from, Pos to, bool forward, bool callbacks);
    static void SeqSpan(Record& seq, float p0, float p1, bool forward, bool callbacks);
    static void DriveChild(Record& child, float start, float p0, float p1, bool forward, bool callbacks, float seqEnd);
    static void Startup(Record& r);
    static void Render(Record& r, Pos p);
    static void Apply(Record& r, float eased, float linear);
    static bool TargetLost(const Record& r);
    /// Whether a frame step should render r. An endless tween that moves a hidden object keeps
    /// its time but skips rendering (nothing sees it); it is noted and rendered where it stands
    /// as soon as the object shows again, so every shown frame is the same.
    static bool Shows(Record& r);
    /// Moves a started plain tween forward by dt if that keeps it inside its loop (no edge, no
    /// loop change: most steps); false leaves the record as it was.
    static bool MoveInLoop(Record& r, float dt);
    /// Step for the common case, run in the frame loop itself: false leaves the record to Step.
    static bool StepInLoop(Record& r, float dt);
    /// Renders the noted tweens whose objects show again (the world calls it on activation).
    static void RenderShown();
    /// Steps the listed top-level records of one clock (those made meanwhile wait for the next
    /// pass) and parks the paused ones it meets.
    static void Pass(bool realtime, float dt);
    static void Listed(Record& r);
    /// Gives r an entry in its clock's list, at its place in creation order, unless it has one.
    /// A running pass over that list reaches it there if it has not passed that place yet, as
    /// if it had been listed all along; one made during the pass waits for the next.
    static void List(Record& r);
    /// A parked record that plays again goes back into its clock's list.
    static void Unpark(Record& r);
    /// Moves r to the other clock's list; its old entry is dropped at the next compaction.
    static void SetClock(Record& r, bool realtime);

    // Control.
    static void Play(Record& r, bool setDirection, bool backwards);
    static void Restart(Record& r, bool includeDelay);
    static void Goto(Record& r, float time, bool andPlay);
    static void KillRecord(Record& r, bool complete);
    static bool Matches(const Record& r, const TweenId& id);
    static void Call(const std::function<void()>& fn);
    static void Compact();
    static void Free(Record& r);
    static void FlushFrees();
    static void CountLive(bool sequence, int delta);

    // Records live in fixed chunks, so they never move while callbacks create more.
    static constexpr uint32_t kChunkBits = 6;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    static inline std::vector<std::unique_ptr<Record[]>> _chunks;
    static inline uint32_t _count = 1;  // records made so far; index 0 is the null handle
    static inline std::vector<uint32_t> _free;
    static inline std::vector<uint32_t> _pendingFree;
    // Top-level records of each clock (scaled, real time) in creation order; paused ones leave
    // (parked) until they play again, so the frame loop visits only what can move on that clock.
    static inline std::vector<Active> _lists[2];
    static inline std::vector<Active> _hidden;  // records with `hidden` set
    static inline uint64_t _serial = 0;
    // The running pass: its list (-1: none), place, end and the last record made before it.
    static inline int _passList = -1;
    static inline size_t _cursor = 0;
    static inline size_t _end = 0;
    static inline uint64_t _passSerial = 0;
    static inline int _tweenCapacity = kDefaultTweens;
    static inline int _sequenceCapacity = kDefaultSequences;
    static inline int _liveTweens = 0;
    static inline int _liveSequences = 0;
    static inline bool _grewLogged = false;
    static inline int _busy = 0;  // updates and callbacks in progress: frees wait
    // Records left the frame loop (killed, nested) since the active list was last compacted.
    static inline bool _compactDue = false;
    static inline int _hookId = 0;
};

}  // namespace engine
