#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

/// The engine's object world: the handle table, the update list, deferred destruction and the
/// frame loop. One logic step: input -> interface events -> Starts due -> Updates (creation order) ->
/// tweens -> LateUpdates -> scene switch -> end-of-frame destruction -> render. A displayed frame
/// runs StepsPerFrame() such steps, then presents once; making its picture runs the OnWillDraw
/// pass first.
class World {
public:
    /// Render runs after every logic step (watchers of the game state); Present once per
    /// displayed frame (drawing).
    enum class Stage { Input, UIEvents, Tweens, Render, Present, Count };
    using Hook = std::function<void()>;

    /// Runs one displayed frame: StepsPerFrame() fixed 1/60 s logic steps, then Present.
    static void RunFrame();
    static void RunFrames(int n);
    /// One fixed 1/60 s logic step without presenting.
    static void Step();
    /// Logic steps per displayed frame (a faster game never lengthens a step); 0 holds the
    /// game still while frames are still presented.
    static void SetStepsPerFrame(int steps) { _stepsPerFrame = steps < 0 ? 0 : steps; }
    static int StepsPerFrame() { return _stepsPerFrame; }

    /// A function the frame loop calls at a stage; returns an id for RemoveHook.
    static int AddHook(Stage stage, Hook hook);
    static void RemoveHook(int id);
    /// A function called whenever an object comes into view (becomes active in the hierarchy),
    /// before its components wake; the tweens use it to catch up what they skipped while hidden.
    static void SetShownHook(void (*hook)()) { _shownHook = hook; }

    /// While a build is open, Awake/OnEnable of new components wait until the outermost build ends,
    /// so a template's components see the whole tree when they wake.
    static void BeginBuild();
    static void EndBuild();

    /// Destroys every object of every scene, frees them, and resets the clock and scenes.
    /// Hooks stay registered.
    static void Reset();

    /// Number of live behaviours the frame loop still calls (those with none of Update,
    /// LateUpdate and OnWillDraw leave the lists once each has seen so).
    static size_t BehaviourCount();
    /// Calls OnWillDraw of every started, active and enabled behaviour, in attach order; the
    /// scene renderer runs it before it makes a picture.
    static void RunWillDraw() { RunLoop(kDrawLoop); }

    /// Calls fn for go and its descendants in hierarchy order (pre-order).
    static void VisitTree(GameObject* go, bool includeInactive, const std::function<void(GameObject*)>& fn);
    /// The first of go and its descendants (pre-order) for which match is true, or nullptr;
    /// the walk stops there.
    static GameObject* FindInTree(GameObject* go, bool includeInactive, const std::function<bool(GameObject*)>& match);

    // Called by the object classes.
    static Handle RegisterObject(Object* obj);
    static void ReleaseHandle(Handle h);
    static Object* ResolveHandle(Handle h) {
        // Every Ref check comes here, many times a frame: kept inline.
        if (h.index == 0 || h.index >= _slots.size()) return nullptr;
        const Slot& s = _slots[h.index];
        return s.generation == h.generation ? s.ptr : nullptr;
    }
    static size_t LiveObjects();
    /// Counts the changes to what the world is made of (an object or component added or destroyed,
    /// an object given another parent): a cache of a subtree's components holds while it stays. Starts at 1.
    static uint64_t StructureVersion() { return _structureVersion; }
    static void StructureChanged() { ++_structureVersion; }
    static void Attached(Component* c);
    static void Enable(Component* c);
    static void Disable(Component* c);
    static void OnHierarchyActiveChanged(GameObject* go, bool wasActive);
    static void DestroyGameObject(GameObject* go);
    static void DestroyComponent(Component* c);
    static void DestroyLater(Object* obj, float delay);
    static void KeepAcrossLoads(GameObject* go);
    static void FlushDestroyed();

private:
    struct Slot {
        Object* ptr;
        uint32_t generation;
    };
    struct DelayedDestroy {
        Handle handle;
        float due;
    };
    static void Activate(Component* c);
    static void Deactivate(Component* c);
    static void RunStarts();
    enum Loop { kUpdateLoop, kLateLoop, kDrawLoop, kLoops };
    static void RunLoop(int loop);
    static void ProcessDelayedDestroys();
    static void CompactBehaviours();
    /// Takes b out of one loop, or out of all when `loop` is negative.
    static void DropFromLoop(Behaviour* b, int loop = -1);
    /// Copies b's started/enabled state into its loop entries; called wherever that state changes.
    static void RefreshDue(Behaviour* b);
    static void RunHooks(Stage s);

    static inline std::vector<Slot> _slots{Slot{nullptr, 1}};  // slot 0 is the null handle
    static inline std::vector<uint32_t> _freeSlots;
    static inline size_t _live = 0;
    // The Update, the LateUpdate and the draw loop, each in attach order: a behaviour costs the
    // passes of what it does not have nothing.
    // Each entry carries whether its behaviour is started, active and enabled, so the passes skip
    // the idle ones (hidden screens, pooled objects) without touching them.
    struct LoopEntry {
        Behaviour* behaviour;
        bool due;
        bool listed = false;  // its index is in the loop's due list
    };
    static inline std::vector<LoopEntry> _loops[kLoops];
    static inline size_t _droppedEntries = 0;  // emptied loop entries since the last compaction
    // Per loop: the indices of its due entries in attach order (with those that stopped being
    // due since the last pass), and whether it must be made anew because the entries moved.
    static inline std::vector<size_t> _dueAt[kLoops];
    static inline bool _dueStale[kLoops] = {true, true, true};
    static inline int _passCursor[kLoops] = {-1, -1, -1};  // where a running pass is in its list, or -1
    struct StartEntry {
        uint64_t order;  // the behaviour's attach order
        Handle behaviour;
    };
    // Enabled behaviours whose Start has not run, a heap with the earliest attached on top: the
    // many that wait disabled or inactive cost nothing until they are enabled.
    static inline std::vector<StartEntry> _startQueue;
    static inline uint64_t _attachCount = 0;
    static bool LaterAttached(const StartEntry& a, const StartEntry& b) { return a.order > b.order; }
    static inline int _buildDepth = 0;
    static inline std::vector<Component*> _pendingWake;
    static inline std::vector<GameObject*> _deadObjects;
    static inline std::vector<Component*> _deadComponents;
    static inline std::vector<DelayedDestroy> _delayed;
    struct HookEntry {
        int id;
        Stage stage;
        Hook fn;
    };
    static inline std::vector<HookEntry> _hooks;
    static inline int _nextHook = 1;
    static inline int _stepsPerFrame = 1;
    static inline void (*_shownHook)() = nullptr;
    static inline uint64_t _structureVersion = 1;
};

}  // namespace engine
