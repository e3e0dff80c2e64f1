#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

/// A handle to a timeline of nested tweens and callbacks. Build it before it first plays: once it
/// has started, adding to it is refused. A nested tween belongs to the sequence from then on and
/// dies with it; its own clock and auto-kill settings no longer apply. Nested tweens that loop
/// forever play one loop. Callbacks fire when forward play reaches their time.
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    /// At the end of the sequence so far.
    Sequence& Append(TweenHandle tween);
    /// At the start of the tween added last.
    Sequence& Join(TweenHandle tween);
    /// At `time` seconds from the sequence's start.
    Sequence& Insert(float time, TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);

private:
    friend class TweenManager;
    Sequence(uint32_t index, uint32_t generation) : TweenHandle(index, generation) {}
    Sequence& Add(float at, TweenHandle tween, bool join);
    /// The record while it may still be built, else null (with a warning when it is too late).
    detail::TweenRecord* Editable() const;
};

}  // namespace engine
