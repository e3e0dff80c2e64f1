#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

/// A small value handle to a tween or a sequence. It can be kept across frames: once the tween is
/// killed (by Kill, by auto-kill after completion or because its target died) the handle reads
/// dead and every call on it does nothing, even after the pooled slot has been reused.
/// Setters return the handle so a tween can be configured in one expression.
class TweenHandle {
public:
    TweenHandle() = default;

    /// Not yet killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Active and advancing (not paused, not finished, not rewound to its start).
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    /// Length of one loop, or of all loops (delay excluded; -1 when looping forever).
    float Duration(bool includeLoops = false) const;
    /// Time played inside the current loop, or since the start over all loops (delay excluded).
    float Elapsed(bool includeLoops = false) const;
    int CompletedLoops() const;
    /// Inside a sequence, which drives it; Play/Pause/... on it then do nothing.
    bool IsNested() const;

    TweenHandle& SetEase(Ease ease, float param = Easing::kDefaultParam);
    /// Seconds before the first forward play starts (and again after Restart).
    TweenHandle& SetDelay(float seconds);
    /// `loops` plays in all; -1 repeats forever. Yoyo plays every second loop backwards.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// true: real (unscaled) time, so it runs while the game is paused.
    TweenHandle& SetUpdate(bool realTime);
    /// true (default): killed as soon as it completes. false: kept, so it can be replayed.
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& SetId(const TweenId& id);
    /// The object whose death kills the tween; any object or component.
    TweenHandle& SetTarget(Object* target);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& OnRewind(std::function<void()> fn);
    TweenHandle& OnUpdate(std::function<void()> fn);

    /// Resumes in the current direction.
    void Play();
    void PlayForward();
    void PlayBackwards();
    /// Back to the start (no rewind callback), delay included unless told otherwise, and plays.
    void Restart(bool includeDelay = true);
    void Pause();
    /// Jumps to `time` over all loops (delay excluded), firing no callbacks; keeps playing only if asked.
    void Goto(float time, bool andPlay = false);
    /// Stops it for good. With complete = true it first jumps to its end and fires OnComplete.
    void Kill(bool complete = false);

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a._index == b._index && a._generation == b._generation;
    }

protected:
    friend class TweenManager;
    friend class Sequence;
    friend class Tween;
    TweenHandle(uint32_t index, uint32_t generation) : _index(index), _generation(generation) {}
    detail::TweenRecord* Record() const;

    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
