/*
 * Builds a sequence by writing timed items into its pooled record. Tweens go in through Add,
 * callbacks through InsertCallback, and both extend the record's duration, which is where the next
 * append lands. Editable guards these changes, so the item list stays fixed once playback has
 * begun.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

detail::TweenRecord* Sequence::Editable() const {
    auto* s = Record();
    if (s && (s->started || s->nested)) {
        Log::Warn("Sequence: cannot add to a sequence that has started or is nested");
        return nullptr;
    }
    return s;
}

Sequence& Sequence::Add(float at, TweenHandle tween, bool join) {
    auto* s = Editable();
    if (!s) return *this;
    auto* c = tween.Record();
    if (!c || c == s || c->nested) {
        Log::Warn("Sequence: the tween to add is dead, nested already, or the sequence itself");
        return *this;
    }
    if (c->loops < 0) Log::Warn("Sequence: a nested tween cannot loop forever; it plays one loop");
    // Must be set before FullDuration below: a nested endless tween counts as one loop there,
    // otherwise the sequence's length would become infinite.
    c->nested = true;
    // The tween still has a link in the manager's active list; the next compaction drops it.
    TweenManager::_compactDue = true;
    c->pos = {};
    c->delayLeft = 0.f;
    c->backwards = c->complete = false;
    // Intervals and callbacks leave lastStart alone, so a join after them still lines up with the
    // last tween.
    if (join) at = s->lastStart;
    at = std::max(0.f, at);
    s->items.push_back({at, {c->index, c->generation}, {}});
    s->lastStart = at;
    // The child's delay takes up room on the timeline: appending a 1 s tween with a 0.5 s delay to
    // a 2 s sequence makes it 3.5 s long.
    s->duration = std::max(s->duration, at + c->delay + TweenManager::FullDuration(*c));
    return *this;
}

Sequence& Sequence::Append(TweenHandle tween) {
    // Reads the length through Record, not Editable, so that a refusal is logged once, by Add.
    auto* s = Record();
    return Add(s ? s->duration : 0.f, tween, false);
}

Sequence& Sequence::Join(TweenHandle tween) { return Add(0.f, tween, true); }

Sequence& Sequence::Insert(float time, TweenHandle tween) { return Add(time, tween, false); }

Sequence& Sequence::AppendInterval(float seconds) {
    auto* s = Editable();
    if (!s) return *this;
    if (seconds > 0.f) s->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto* s = Record();
    return InsertCallback(s ? s->duration : 0.f, std::move(fn));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    auto* s = Editable();
    if (!s) return *this;
    // Written as a comparison so that NaN also becomes 0.
    time = time > 0.f ? time : 0.f;
    s->items.push_back({time, {}, std::move(fn)});
    s->duration = std::max(s->duration, time);
    return *this;
}

}  // namespace engine
