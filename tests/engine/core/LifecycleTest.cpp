/*
 * Pins down the order in which behaviours get their hooks, and what creating, destroying or
 * switching objects in the middle of a frame does to it. Probes append their tag and the hook's
 * name to g_calls; a test runs frames or switches objects and compares the log with the expected
 * sequence, so a missing, extra or misplaced call fails. The log is shared by the tests, so SetUp
 * empties it, and many tests clear it again just before the part they examine. The last tests
 * cover Ref, which reads empty once its object is destroyed, and delayed destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Global so that the behaviours declared inside single tests can write to it as well.
std::vector<std::string> g_calls;

class Probe : public Behaviour {
public:
    // The tag has to come in through the constructor: on an active object Awake runs inside
    // AddComponent, so a tag set afterwards would be too late for the first two entries.
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// By the time this returns, a probe on an active object has already logged Awake and OnEnable.
Probe* MakeProbe(const std::string& tag, Transform* parent = nullptr) {
    return GameObject::Create(tag, parent)->AddComponent<Probe>(tag);
}

class LifecycleTest : public ct::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    // Awake ran inside AddComponent with the default tag.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    g_calls.clear();
    World::RunFrame();
    World::RunFrame();
    // Start comes once, ahead of the first Update; the second frame has only the two update hooks.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate", "p.Update", "p.LateUpdate"}));
    g_calls.clear();
    Object::Destroy(go);
    // Destroy calls both hooks at once, without waiting for a frame. The component's memory
    // outlasts the call, which is why p can still be asked below.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(LifecycleTest, TemplateComponentsWakeOnceTheTreeExists) {
    Prefab prefab{"pair", [] {
                      auto* root = GameObject::Create("root");
                      root->AddComponent<Probe>("root");
                      auto* child = GameObject::Create("child", root->transform());
                      child->AddComponent<Probe>("child");
                      return root;
                  }};
    // Outside a template each AddComponent would wake its probe at once, and the root would wake
    // before it had a child. Here waking is held back until the builder returns, and then each
    // component gets Awake and OnEnable together before the next one.
    GameObject::Instantiate(prefab);
    // Nothing wakes while the tree is half built; then in creation order.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

namespace {
// Acts once although Update runs every frame: spawned is filled by the first pass, and victim
// reads empty as soon as its object is destroyed.
class Spawner : public Behaviour {
public:
    Ref<Probe> spawned;
    Ref<GameObject> victim;
    void Update() override {
        if (!spawned) spawned = MakeProbe("new");
        if (auto* v = victim.Get()) Object::Destroy(v);
    }
};
}  // namespace

TEST_F(LifecycleTest, ObjectsCreatedOrDestroyedDuringUpdate) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    // Attached after the spawner, so its Update would come second in the pass.
    Probe* later = MakeProbe("later");
    spawner->victim = later->gameObject();
    g_calls.clear();
    World::RunFrame();
    // The victim is destroyed before its own Update; the new probe wakes now, starts next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"later.Start", "new.Awake", "new.OnEnable", "later.OnDisable", "later.OnDestroy"}));
    g_calls.clear();
    World::RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"new.Start", "new.Update", "new.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingSelfInsideOwnUpdateIsSafe) {
    class SelfDestroy : public Behaviour {
        void Update() override {
            Object::Destroy(gameObject());
            // Still memory-safe until the end of the frame.
            EXPECT_FALSE(gameObject()->IsAlive());
        }
    };
    GameObject::Create("s")->AddComponent<SelfDestroy>();
    World::RunFrame();
    // A second frame shows that nothing still calls the behaviour destroyed in the first.
    World::RunFrame();
    EXPECT_EQ(World::BehaviourCount(), 0u);
}

TEST_F(LifecycleTest, DeactivationCascadesAndReactivationWakesOnce) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", parent->transform());
    World::RunFrame();
    g_calls.clear();
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable"}));
    // The child's own switch was not touched; an inactive ancestor is enough to make it inactive.
    EXPECT_FALSE(child->isActiveAndEnabled());
    g_calls.clear();
    World::RunFrame();
    EXPECT_TRUE(g_calls.empty());
    parent->gameObject()->SetActive(true);
    // Awake and Start are not repeated, as both already ran before the switch.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"parent.OnEnable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    auto* go = GameObject::Create("x");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    p->SetEnabled(false);
    World::RunFrame();
    // The frame added nothing after OnDisable, neither Start nor Update.
    EXPECT_EQ(g_calls.back(), "p.OnDisable");  // disabled behaviours do not start
}

TEST_F(LifecycleTest, StartsWaitForActivationInAttachOrder) {
    class LateOnly : public Behaviour {
        void LateUpdate() override { g_calls.push_back("late.LateUpdate"); }
    };
    // The probe wakes on creation and is switched off afterwards, so only its Start is still owed.
    // The same goes for c below.
    Probe* a = MakeProbe("a");
    a->gameObject()->SetActive(false);
    MakeProbe("b");
    Probe* c = MakeProbe("c");
    c->SetEnabled(false);
    GameObject::Create("late")->AddComponent<LateOnly>();
    World::RunFrame();
    g_calls.clear();
    // Enabled in the opposite order to their creation: OnEnable follows the calls, but the starts
    // follow the attach order. There is no b.Start because b started in the frame before.
    c->SetEnabled(true);
    a->gameObject()->SetActive(true);
    World::RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnEnable", "a.OnEnable", "a.Start", "c.Start", "a.Update", "b.Update",
                                                 "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "late.LateUpdate"}));
}

// A Start that enables others: the one attached after it starts in the same pass, the one before it
// in the next frame, and one attached by that Start in the next frame too.
TEST_F(LifecycleTest, StartsEnabledByAStartKeepTheAttachOrder) {
    class Starter : public Behaviour {
    public:
        Probe* before = nullptr;
        Probe* after = nullptr;
        void Start() override {
            g_calls.push_back("s.Start");
            before->SetEnabled(true);
            after->SetEnabled(true);
            MakeProbe("made");
        }
    };
    // The order of creation is what counts here: before, s, after.
    Probe* before = MakeProbe("before");
    before->SetEnabled(false);
    auto* starter = GameObject::Create("s")->AddComponent<Starter>();
    Probe* after = MakeProbe("after");
    after->SetEnabled(false);
    starter->before = before;
    starter->after = after;
    // Picks the Start entries out of the log and empties it, so each call covers only the frames
    // since the last one.
    auto starts = [] {
        std::vector<std::string> out;
        for (const std::string& c : g_calls)
            if (c.ends_with(".Start")) out.push_back(c);
        g_calls.clear();
        return out;
    };
    World::RunFrame();
    EXPECT_EQ(starts(), (std::vector<std::string>{"s.Start", "after.Start"}));
    World::RunFrame();
    EXPECT_EQ(starts(), (std::vector<std::string>{"before.Start", "made.Start"}));
    World::RunFrame();
    // No start is left over, and none is run twice.
    EXPECT_EQ(starts(), std::vector<std::string>{});
}

// Switching another behaviour on or off inside an Update counts in the same pass: one later in the
// order that comes back runs this frame, one switched off is skipped at once. Behaviours with only
// one of the two hooks keep their order in each pass.
TEST_F(LifecycleTest, SwitchingOthersMidPassTakesEffectInThatPass) {
    class Switcher : public Behaviour {
    public:
        // Both stay empty during the first frame, so that frame only gets the starts out of the
        // way.
        Ref<Behaviour> off, on;
        void Update() override {
            g_calls.push_back("switcher.Update");
            if (off) off->SetEnabled(false);
            if (on) on->gameObject()->SetActive(true);
        }
    };
    class UpdateOnly : public Behaviour {
        void Update() override { g_calls.push_back("updater.Update"); }
    };
    class LateOnly : public Behaviour {
        void LateUpdate() override { g_calls.push_back("late.LateUpdate"); }
    };
    auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
    GameObject::Create("late")->AddComponent<LateOnly>();
    Probe* off = MakeProbe("off");
    GameObject::Create("updater")->AddComponent<UpdateOnly>();
    Probe* on = MakeProbe("on");
    World::RunFrame();
    on->gameObject()->SetActive(false);
    switcher->off = off;
    switcher->on = on;
    g_calls.clear();
    World::RunFrame();
    // The probe off appears in neither pass, having been switched off before its turn. The two
    // behaviours with a single hook show up in one pass each, and late precedes on because it was
    // attached first.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"switcher.Update", "off.OnDisable", "on.OnEnable", "updater.Update", "on.Update",
                                                 "late.LateUpdate", "on.LateUpdate"}));
}

// A plain walk in attach order has passed an earlier entry already: switched on mid-pass, it
// waits for the next pass; switched off and on again, a later one still runs once.
TEST_F(LifecycleTest, SwitchedOnMidPassBeforeTheCurrentEntryWaitsForTheNextPass) {
    class Waker : public Behaviour {
    public:
        Ref<Behaviour> early, flicker;
        void Update() override {
            g_calls.push_back("waker.Update");
            if (early) early->SetEnabled(true);
            // Leaving and rejoining within one Update must neither lose the entry its turn nor
            // list it twice.
            if (flicker) {
                flicker->SetEnabled(false);
                flicker->SetEnabled(true);
            }
        }
    };
    Probe* early = MakeProbe("early");
    auto* waker = GameObject::Create("waker")->AddComponent<Waker>();
    Probe* flicker = MakeProbe("flicker");
    World::RunFrame();
    early->SetEnabled(false);
    waker->early = early;
    waker->flicker = flicker;
    g_calls.clear();
    World::RunFrame();
    // early has no Update here since its place was already passed, but the LateUpdate pass begins
    // from the front again and includes it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"waker.Update", "early.OnEnable", "flicker.OnDisable", "flicker.OnEnable",
                                                 "flicker.Update", "early.LateUpdate", "flicker.LateUpdate"}));
    // With both refs empty the waker switches nothing, so the next frame shows the plain attach
    // order.
    waker->early = nullptr;
    waker->flicker = nullptr;
    g_calls.clear();
    World::RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early.Update", "waker.Update", "flicker.Update", "early.LateUpdate", "flicker.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestroyAndFreedSlotDoesNotRevive) {
    Probe* p = MakeProbe("a");
    Ref<Probe> ref = p;
    Ref<GameObject> goRef = p->gameObject();
    EXPECT_TRUE(ref);
    Object::Destroy(p->gameObject());
    // Empty right after Destroy, before a frame has had the chance to free the object.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    World::RunFrame();
    // New objects may reuse the slot; the old handle's generation keeps it empty.
    for (int i = 0; i < 8; ++i) MakeProbe("b");
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    Probe* p = MakeProbe("a");
    Ref<Probe> ref = p;
    Object::Destroy(p->gameObject(), 0.5f);
    // At 60 frames a second the half second takes 30 frames, so after 29 the object is still
    // there.
    World::RunFrames(29);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.f);
    // With the time scale at 0 these frames add nothing to the delay, however many there are.
    World::RunFrames(100);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1.f);
    // Frames 30 and 31 of running time; the second leaves room for rounding in the summed steps.
    World::RunFrames(2);
    EXPECT_FALSE(ref);
}

#ifndef NDEBUG
// Built only without NDEBUG. EXPECT_DEATH runs the statement in a child process and looks for the
// given text in its error output, so the test program itself carries on.
TEST_F(LifecycleTest, DereferencingAnEmptyRefIsCaught) {
    Ref<Probe> ref = MakeProbe("a");
    Object::Destroy(ref.Get()->gameObject());
    EXPECT_DEATH(ref->tag = "x", "empty Ref");
}
#endif
