#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// --- handle table ---------------------------------------------------------------

Handle World::RegisterObject(Object* obj) {
    uint32_t index;
    if (!_freeSlots.empty()) {
        // A reused slot keeps the generation ReleaseHandle raised. If {5, 1} is released, slot 5
        // goes to generation 2, the old handle resolves to nullptr, and the next object registered
        // gets {5, 2}.
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.push_back({nullptr, 1});
    }
    _slots[index].ptr = obj;
    ++_live;
    return {index, _slots[index].generation};
}

void World::ReleaseHandle(Handle h) {
    if (h.index == 0 || h.index >= _slots.size()) return;
    Slot& s = _slots[h.index];
    // Releasing the same handle twice stops here, so an index cannot enter the free list twice and
    // be given to two objects.
    if (s.generation != h.generation) return;
    // A new generation makes every stored copy of the old handle read empty.
    s.ptr = nullptr;
    ++s.generation;
    _freeSlots.push_back(h.index);
    --_live;
}

size_t World::LiveObjects() { return _live; }

// --- lifecycle --------------------------------------------------------------------

void World::Attached(Component* c) {
    StructureChanged();
    if (c->_isBehaviour) {
        auto* b = static_cast<Behaviour*>(c);
        for (int loop = 0; loop < kLoops; ++loop) {
            b->_loopIndex[loop] = static_cast<int>(_loops[loop].size());
            _loops[loop].push_back({b, false});
        }
        b->_attachOrder = _attachCount++;
    }
    if (c->gameObject()->activeInHierarchy()) Activate(c);
}

void World::Activate(Component* c) {
    if (!c->IsAlive()) return;
    // Being queued twice is harmless: once the first Activate has run, _awoken and _enabledCalled
    // turn the second into a no-op.
    if (_buildDepth > 0) {
        _pendingWake.push_back(c);
        return;
    }
    if (!c->_awoken) {
        // Set before the call, so an activation triggered from inside Awake does not run Awake
        // again.
        c->_awoken = true;
        c->Awake();
        // Awake may have destroyed the component or switched its object off; OnEnable must not
        // follow then.
        if (!c->IsAlive() || !c->gameObject()->activeInHierarchy()) return;
    }
    Enable(c);
}

void World::Enable(Component* c) {
    if (c->_enabledCalled || !c->_awoken) return;
    auto* b = c->_isBehaviour ? static_cast<Behaviour*>(c) : nullptr;
    if (b && !b->enabled()) return;
    c->_enabledCalled = true;
    if (b) {
        if (!b->_started) {
            _startQueue.push_back({b->_attachOrder, b->GetHandle()});
            std::push_heap(_startQueue.begin(), _startQueue.end(), LaterAttached);
        }
        RefreshDue(b);
    }
    c->OnEnable();
}

void World::Disable(Component* c) {
    if (!c->_enabledCalled) return;
    c->_enabledCalled = false;
    if (c->_isBehaviour) RefreshDue(static_cast<Behaviour*>(c));
    c->OnDisable();
}

void World::Deactivate(Component* c) { Disable(c); }

void World::OnHierarchyActiveChanged(GameObject* go, bool wasActive) {
    bool now = go->activeInHierarchy();
    if (now == wasActive) return;
    // Before the components wake, so they find the tweened values where they would have been.
    if (now && _shownHook) _shownHook();
    // Collect first: hooks may change the hierarchy under us.
    std::vector<Handle> handles;
    std::vector<Component*> comps;
    VisitTree(go, true, [&](GameObject* g) {
        if (g != go && !g->activeSelf()) return;
        for (auto& c : g->Components()) {
            comps.push_back(c.get());
            handles.push_back(c->GetHandle());
        }
    });
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!Object::IsLive(handles[i])) continue;
        if (comps[i]->gameObject()->activeInHierarchy() != now) continue;
        if (now) Activate(comps[i]);
        else Deactivate(comps[i]);
    }
}

void World::BeginBuild() { ++_buildDepth; }

void World::EndBuild() {
    if (_buildDepth == 0) return;
    // With two nested builds the first EndBuild takes the depth from 2 to 1 and returns; the
    // second reaches 0 and wakes what was queued.
    if (--_buildDepth > 0) return;
    std::vector<Component*> pending;
    // Swapped out so that an Awake which opens and closes its own build fills and drains a fresh
    // list.
    pending.swap(_pendingWake);
    std::vector<Handle> handles;
    handles.reserve(pending.size());
    for (Component* c : pending) handles.push_back(c->GetHandle());
    for (size_t i = 0; i < pending.size(); ++i)
        if (Object::IsLive(handles[i]) && pending[i]->gameObject()->activeInHierarchy()) Activate(pending[i]);
}

void World::VisitTree(GameObject* go, bool includeInactive, const std::function<void(GameObject*)>& fn) {
    // Without includeInactive an inactive object cuts off its whole subtree, including children
    // that are active themselves. Ancestors of the starting object are not consulted.
    if (!go->IsAlive() || (!includeInactive && !go->activeSelf())) return;
    fn(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) VisitTree(t->_children[static_cast<size_t>(i)]->gameObject(), includeInactive, fn);
}

GameObject* World::FindInTree(GameObject* go, bool includeInactive, const std::function<bool(GameObject*)>& match) {
    if (!go->IsAlive() || (!includeInactive && !go->activeSelf())) return nullptr;
    if (match(go)) return go;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindInTree(t->_children[static_cast<size_t>(i)]->gameObject(), includeInactive, match)) return found;
    return nullptr;
}

// --- destruction -------------------------------------------------------------------

void World::DestroyGameObject(GameObject* go) {
    StructureChanged();
    std::vector<GameObject*> tree;
    VisitTree(go, true, [&](GameObject* g) { tree.push_back(g); });
    for (GameObject* g : tree) g->_destroyed = true;
    for (GameObject* g : tree)
        for (auto& c : g->Components()) Disable(c.get());
    for (GameObject* g : tree)
        for (auto& c : g->Components()) {
            if (c->_destroyed) continue;
            c->_destroyed = true;
            if (c->_awoken) c->OnDestroy();
        }
    for (GameObject* g : tree) {
        for (auto& c : g->Components()) {
            if (c->_isBehaviour) DropFromLoop(static_cast<Behaviour*>(c.get()));
            c->Invalidate();
        }
        g->Invalidate();
    }
    _deadObjects.push_back(go);
}

void World::DestroyComponent(Component* c) {
    if (dynamic_cast<Transform*>(c) && c->gameObject()->IsAlive()) {
        Log::Error("Destroy: a Transform goes only with its game object ('{}')", c->Name());
        return;
    }
    StructureChanged();
    c->_destroyed = true;
    Disable(c);
    if (c->_awoken) c->OnDestroy();
    if (c->_isBehaviour) DropFromLoop(static_cast<Behaviour*>(c));
    c->Invalidate();
    _deadComponents.push_back(c);
}

void World::KeepAcrossLoads(GameObject* go) {
    // The root of the hierarchy moves, not go alone, because a scene lists only roots.
    Transform* root = go->transform()->root();
    GameObject* rootGo = root->gameObject();
    Scene* persistent = SceneManager::PersistentScene();
    if (rootGo->_scene == persistent) return;
    auto& roots = rootGo->_scene->_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    rootGo->_scene = persistent;
    persistent->_roots.push_back(root);
}

// With delay 0 the entry is already due at the next ProcessDelayedDestroys, which is in the same
// step when called before that stage.
void World::DestroyLater(Object* obj, float delay) { _delayed.push_back({obj->GetHandle(), Time::time() + delay}); }

void World::ProcessDelayedDestroys() {
    if (_delayed.empty()) return;
    std::vector<DelayedDestroy> due;
    // Entries still waiting go to the front; those due, or whose object has died meanwhile, go
    // behind. The partition is not stable, so objects due in one step may be destroyed in any
    // order.
    auto it = std::partition(_delayed.begin(), _delayed.end(),
                             [](const DelayedDestroy& d) { return d.due > Time::time() && Object::IsLive(d.handle); });
    // Taken out of _delayed before destroying, because an OnDestroy may call DestroyLater and grow
    // that vector.
    due.assign(it, _delayed.end());
    _delayed.erase(it, _delayed.end());
    for (auto& d : due) Object::Destroy(Object::Resolve(d.handle));
}

void World::FlushDestroyed() {
    // Components first: their owners may be in the object list below.
    while (!_deadComponents.empty() || !_deadObjects.empty()) {
        std::vector<Component*> comps;
        comps.swap(_deadComponents);
        for (Component* c : comps) {
            auto& list = c->gameObject()->_components;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        std::vector<GameObject*> objs;
        objs.swap(_deadObjects);
        // One pass per sibling list: a scene dropping thousands of roots at once stays linear.
        std::unordered_set<Transform*> leaving;
        std::vector<std::vector<Transform*>*> lists;
        for (GameObject* go : objs) {
            leaving.insert(go->transform());
            lists.push_back(&go->transform()->Siblings());
        }
        std::sort(lists.begin(), lists.end());
        lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
        for (auto* siblings : lists) std::erase_if(*siblings, [&](Transform* t) { return leaving.count(t) > 0; });
        for (GameObject* go : objs) {
            go->transform()->_parent = nullptr;
            delete go;
        }
    }
    // Empty entries cost the passes a flag each: closing the gaps waits until they are many, or
    // a battle full of short-lived effects would move the whole list every frame.
    if (_droppedEntries > 0 && _droppedEntries * 8 >= _loops[kUpdateLoop].size() + _loops[kLateLoop].size() + _loops[kDrawLoop].size())
        CompactBehaviours();
}

void World::DropFromLoop(Behaviour* b, int loop) {
    for (int l = 0; l < kLoops; ++l) {
        if ((loop >= 0 && l != loop) || b->_loopIndex[l] < 0) continue;
        // The emptied entry keeps its place in the due list; the next pass prunes it.
        LoopEntry& e = _loops[l][static_cast<size_t>(b->_loopIndex[l])];
        e.behaviour = nullptr;
        e.due = false;
        b->_loopIndex[l] = -1;
        ++_droppedEntries;
    }
}

void World::CompactBehaviours() {
    for (int l = 0; l < kLoops; ++l) {
        std::vector<LoopEntry>& list = _loops[l];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            Behaviour* b = list[r].behaviour;
            if (!b) continue;
            b->_loopIndex[l] = static_cast<int>(w);
            list[w++] = list[r];
        }
        list.resize(w);
        _dueStale[l] = true;
    }
    _droppedEntries = 0;
}

size_t World::BehaviourCount() {
    // In any loop, each counted from the first loop it is in.
    size_t n = 0;
    for (int l = 0; l < kLoops; ++l)
        n += static_cast<size_t>(std::count_if(_loops[l].begin(), _loops[l].end(), [l](const LoopEntry& e) {
            if (!e.behaviour) return false;
            for (int earlier = 0; earlier < l; ++earlier)
                if (e.behaviour->_loopIndex[earlier] >= 0) return false;
            return true;
        }));
    return n;
}

void World::RefreshDue(Behaviour* b) {
    const bool due = b->_started && b->_enabledCalled;
    for (int l = 0; l < kLoops; ++l) {
        if (b->_loopIndex[l] < 0) continue;
        const size_t index = static_cast<size_t>(b->_loopIndex[l]);
        LoopEntry& e = _loops[l][index];
        if (e.due == due) continue;
        e.due = due;
        // One that stops being due stays listed until the next pass prunes it (it may come back
        // before then); a new one goes in at its place in attach order.
        if (!due || e.listed || _dueStale[l]) continue;
        e.listed = true;
        std::vector<size_t>& list = _dueAt[l];
        const auto at = std::lower_bound(list.begin(), list.end(), index);
        const size_t pos = static_cast<size_t>(at - list.begin());
        list.insert(at, index);
        // A running pass of that loop visits it when it comes after the current entry, as a
        // plain walk would; one before it waits for the next pass.
        if (_passCursor[l] >= 0 && pos <= static_cast<size_t>(_passCursor[l])) ++_passCursor[l];
    }
}

// --- frame loop -------------------------------------------------------------------

void World::RunStarts() {
    // In attach order, as a walk over every unstarted behaviour would go: one enabled by a Start
    // is started in this pass when attached after it and in the next one when before it, and
    // those attached during the pass wait for the next frame.
    if (_startQueue.empty()) return;
    const uint64_t attachedBefore = _attachCount;
    uint64_t at = 0;
    std::vector<StartEntry> later;
    while (!_startQueue.empty()) {
        std::pop_heap(_startQueue.begin(), _startQueue.end(), LaterAttached);
        const StartEntry e = _startQueue.back();
        _startQueue.pop_back();
        auto* b = static_cast<Behaviour*>(ResolveHandle(e.behaviour));
        // Gone, started (an entry twice) or disabled again: enabling it queues it anew.
        if (!b || !b->IsAlive() || b->_started || !b->_enabledCalled) continue;
        if (e.order >= attachedBefore || e.order < at) {
            later.push_back(e);
            continue;
        }
        at = e.order;
        b->_started = true;
        RefreshDue(b);
        b->Start();
    }
    for (const StartEntry& e : later) {
        _startQueue.push_back(e);
        std::push_heap(_startQueue.begin(), _startQueue.end(), LaterAttached);
    }
}

void World::RunLoop(int loop) {
    // The entries' due flags mirror the started and active-and-enabled state the hooks keep, so
    // the thousand-odd behaviours of a match that sit idle cost a flag each, not a visit.
    std::vector<LoopEntry>& list = _loops[loop];  // indexed anew each time: a hook may attach more
    const size_t n = list.size();
    auto visit = [&](size_t i) {
        Behaviour* b = list[i].behaviour;
        bool has = true;
        switch (loop) {
            case kUpdateLoop: b->Update(), has = b->_hasUpdate; break;
            case kLateLoop: b->LateUpdate(), has = b->_hasLateUpdate; break;
            default: b->OnWillDraw(), has = b->_hasWillDraw; break;
        }
        if (!has) DropFromLoop(b, loop);
    };
    // Most entries are idle: the pass walks only the list of due ones, which changes keep up to
    // date (in attach order); it is made anew only after the loop's entries moved.
    std::vector<size_t>& due = _dueAt[loop];
    if (_dueStale[loop]) {
        due.clear();
        for (size_t i = 0; i < n; ++i) {
            list[i].listed = list[i].due;
            if (list[i].due) due.push_back(i);
        }
        _dueStale[loop] = false;
    } else {
        size_t kept = 0;
        for (const size_t i : due) {
            if (list[i].due) due[kept++] = i;
            else list[i].listed = false;
        }
        due.resize(kept);
    }
    // A picture made from inside an update (a screenshot) runs the draw pass within that one.
    const int outerCursor = _passCursor[loop];
    for (_passCursor[loop] = 0; static_cast<size_t>(_passCursor[loop]) < due.size(); ++_passCursor[loop]) {
        const size_t i = due[static_cast<size_t>(_passCursor[loop])];
        if (list[i].due) visit(i);  // else switched off by an earlier one
    }
    _passCursor[loop] = outerCursor;
}

int World::AddHook(Stage stage, Hook hook) {
    // Ids start at 1, which leaves 0 free for callers to mean no hook.
    int id = _nextHook++;
    _hooks.push_back({id, stage, std::move(hook)});
    return id;
}

void World::RemoveHook(int id) {
    _hooks.erase(std::remove_if(_hooks.begin(), _hooks.end(), [&](const HookEntry& h) { return h.id == id; }),
                 _hooks.end());
}

// The size is read again on each turn, so a hook added for the running stage is still called in
// the same pass.
void World::RunHooks(Stage s) {
    // A copy runs: a hook may add or remove hooks, which can move the list under the call.
    for (size_t i = 0; i < _hooks.size(); ++i)
        if (_hooks[i].stage == s) {
            Hook fn = _hooks[i].fn;
            fn();
        }
}

void World::RunFrame() {
    for (int i = 0; i < _stepsPerFrame; ++i) Step();
    RunHooks(Stage::Present);
}

void World::Step() {
    Time::Step();
    RunHooks(Stage::Input);
    RunHooks(Stage::UIEvents);
    RunStarts();
    RunLoop(kUpdateLoop);
    RunHooks(Stage::Tweens);
    RunLoop(kLateLoop);
    SceneManager::ProcessPending();
    ProcessDelayedDestroys();
    FlushDestroyed();
    RunHooks(Stage::Render);
}

void World::RunFrames(int n) {
    for (int i = 0; i < n; ++i) RunFrame();
}

void World::Reset() {
    TweenManager::Reset();
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) Object::Destroy(root);
    FlushDestroyed();
    _delayed.clear();
    _pendingWake.clear();
    _startQueue.clear();
    _buildDepth = 0;
    SceneManager::Reset();
    Time::Reset();
    _stepsPerFrame = 1;
}

}  // namespace engine
