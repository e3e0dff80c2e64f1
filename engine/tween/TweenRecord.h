#pragma once
// Internal to the tween module: the pooled state behind every tween and sequence handle.
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenId.h"

namespace engine {

enum class LoopType : unsigned char { Restart, Yoyo };
enum class RotateMode : unsigned char {
    Fast,           ///< each angle takes the short way round (at most 180 degrees)
    FastBeyond360,  ///< the angles run exactly from start to end, full turns included
};

namespace detail {

enum class Shape : unsigned char {
    None, Float, Vector2, Vector3, Color,
    // From here on the shapes move `transform`.
    Move, LocalMove, Jump, Scale, LocalRotate, AnchorX, AnchorY, Path, LocalPath,
};

template <class T> struct Access {
    std::function<T()> get;  // empty: the start value was given up front
    std::function<void(T)> set;
};
using AnyAccess = std::variant<std::monostate, Access<float>, Access<Vector2>, Access<Vector3>, Access<Color>>;

/// Where a timeline stands: the loop it is in and the time inside that loop.
struct Pos {
    int loop = 0;
    float local = 0.f;
    friend bool operator==(Pos a, Pos b) { return a.loop == b.loop && a.local == b.local; }
};

struct Link {
    uint32_t index = 0;
    uint32_t generation = 0;
};

/// One entry of a sequence: a nested tween or a callback, starting at `at`.
struct SeqItem {
    float at = 0.f;
    Link child;                     // index 0: a callback entry
    std::function<void()> callback;
};

struct TweenRecord {
    // Hot state first: the per-frame update reads little beyond the first cache lines.
    uint32_t index = 0;
    uint32_t generation = 1;
    bool alive = false;
    bool isSequence = false;
    bool nested = false;  // driven by a sequence, not by the frame loop
    bool hasTarget = false;
    bool realtime = false;
    bool autoKill = true;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool started = false;
    bool hidden = false;  // an endless tween whose target is hidden: stepped, not rendered
    bool parked = false;  // paused and left out of the frame loop until it plays again
    bool listed[2] = {};  // has an entry in the frame loop's list of each clock (scaled, real time)
    Shape shape = Shape::None;
    Ease ease = Easing::kDefault;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    int loops = 1;
    int numJumps = 1;
    float duration = 0.f;
    float delay = 0.f;
    float delayLeft = 0.f;
    float easeParam = Easing::kDefaultParam;
    float jumpPower = 0.f;
    float lastStart = 0.f;  // sequences: where a Join places its tween
    Pos pos;
    Vector4 from{0.f}, to{0.f};
    Ref<Object> target;
    Ref<Transform> transform;  // what the transform shapes move
    AnyAccess access;
    std::vector<SeqItem> items;  // sequence contents

    uint64_t serial = 0;  // creation order, which the frame loop keeps

    // Cold: read at start-up, on kill and for callbacks.
    Handle targetOwner;  // the target's game object, so a kill by game object finds component targets
    TweenId id;
    std::function<void()> onComplete, onRewind, onUpdate;
    std::vector<Vector3> path;     // waypoints given by the caller
    std::vector<Vector3> pathRun;  // start position + waypoints, fixed at start-up
    std::vector<float> pathLen;    // cumulative length at each point of pathRun
};

}  // namespace detail
}  // namespace engine
