/*
 * Checks which interface object a pointer hits and what hover, press and click do with it. The
 * tests build canvases, boxes and buttons, and those about input queue it through ScriptInput,
 * which has no effect until World runs frames; only then are counters, flags or messages compared.
 * TopAt asks for the hit order directly, with no input or frames involved. Buttons can also be
 * driven by name: PressButton queues a click and leaves the frames to the caller, while
 * ClickButton runs them itself. Listeners refer to counters local to a test or a loop pass, so
 * looped cases destroy their canvas before the next pass.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/input/ScriptInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

// Remembers only the latest of enter and exit, so a test can ask where the pointer stands now but
// not how many events it took to get there.
class HoverProbe : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    bool inside = false;
    void OnPointerEnter(PointerEventData&) override { inside = true; }
    void OnPointerExit(PointerEventData&) override { inside = false; }
};

class EventSystemTest : public ct::test::UiTest {
protected:
    // The top of the full cast, checked against the cast that stops at the top (the frame's).
    static std::string TopAt(Vector2 p) {
        auto hits = EventSystem::RaycastAll(p);
        Graphic* top = Canvas::RaycastTop(p);
        // An EXPECT is used because ASSERT macros return without a value and cannot stand in a
        // function that returns a string. An empty hit list must pair with a null top graphic, and
        // it is tested before hits[0] is read.
        EXPECT_EQ(top, hits.empty() ? nullptr : hits[0].graphic) << "at " << p.x << ", " << p.y;
        return hits.empty() ? std::string("-") : hits[0].gameObject->Name();
    }
};

TEST_F(EventSystemTest, LaterSiblingsAndLaterCanvasesAreOnTop) {
    // High is made before Low, so creation order alone would put Low on top; only the sorting
    // order of 5 against 0 can lift Popup above Front.
    GameObject* high = MakeCanvas(5, "High");
    GameObject* low = MakeCanvas(0, "Low");
    Box("Back", low, {0, 0, 200, 200});
    Box("Front", low, {100, 100, 200, 200});
    Box("Popup", high, {250, 250, 100, 100});
    EXPECT_EQ(TopAt({50, 50}), "Back");
    EXPECT_EQ(TopAt({150, 150}), "Front");  // later sibling over earlier
    // At (275, 275) Front (100 to 300) and Popup (250 to 350) overlap, while Back ends at 200, so
    // exactly two hits are due. The size is an ASSERT because both entries are indexed next.
    auto hits = EventSystem::RaycastAll({275, 275});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Popup");  // higher sorting order, though made first
    EXPECT_EQ(hits[1].gameObject->Name(), "Front");
    EXPECT_EQ(TopAt({900, 600}), "-");

    // Equal sorting orders: the later canvas in the hierarchy is on top.
    GameObject* a = MakeCanvas(0, "A");
    Box("InA", a, {800, 400, 100, 100});
    GameObject* b = MakeCanvas(0, "B");
    // InA and InB cover the same square, so nothing but the order of their canvases can decide
    // which is hit.
    Box("InB", b, {800, 400, 100, 100});
    EXPECT_EQ(TopAt({850, 450}), "InB");
    // No frame runs between the reorder and the next cast, so the hit order has to follow the
    // hierarchy at once.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(TopAt({850, 450}), "InA");
}

// A canvas moved under another becomes part of it (drawn and hit in its place), and a root again
// once it leaves or its parent's canvas goes.
TEST_F(EventSystemTest, ACanvasIsARootOnlyWhileNoCanvasIsAboveIt) {
    GameObject* high = MakeCanvas(5, "High");
    GameObject* low = MakeCanvas(0, "Low");
    Box("InHigh", high, {0, 0, 100, 100});
    Box("InLow", low, {0, 0, 100, 100});
    EXPECT_EQ(TopAt({50, 50}), "InHigh");
    auto* lowCanvas = low->GetComponent<Canvas>();
    ASSERT_TRUE(lowCanvas->isRootCanvas());
    // Holder carries no canvas of its own, so Low ends up two levels below High's canvas: the root
    // test must search all the way up, not just look at the direct parent.
    GameObject* holder = GameObject::CreateUI("Holder", high->transform());
    low->transform()->SetParent(holder->transform(), false);
    EXPECT_FALSE(lowCanvas->isRootCanvas());
    EXPECT_EQ(Canvas::RootCanvases().size(), 1u);
    low->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(lowCanvas->isRootCanvas());
    low->transform()->SetParent(holder->transform(), false);
    // Only the Canvas component goes; the High object and Holder remain above Low. Low must become
    // a root again although its own parent never changed, and without a frame being run.
    Object::Destroy(high->GetComponent<Canvas>());
    EXPECT_TRUE(lowCanvas->isRootCanvas());
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatCatchesThePointer) {
    struct Case {
        const char* name;
        std::function<void(GameObject* outer, GameObject* inner, GameObject* leaf)> setup;
        // True when Leaf is the top hit at the probe point; it says nothing about whether the
        // button reacts.
        bool hit;
        // True when a tap there raises onClick. A button that is not interactable is still hit, so
        // it catches the pointer without clicking: hit is true and this is false.
        bool clickable;
    };
    const Case cases[] = {
        {"plain", [](GameObject*, GameObject*, GameObject*) {}, true, true},
        {"outer group not blocking", [](GameObject* o, GameObject*, GameObject*) { o->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false, false},
        {"inner group not blocking", [](GameObject*, GameObject* i, GameObject*) { i->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false, false},
        {"child group cannot undo its parent", [](GameObject* o, GameObject* i, GameObject*) {
             o->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             i->AddComponent<CanvasGroup>()->SetBlocksRaycasts(true);
         }, false, false},
        {"ignoring parent groups", [](GameObject* o, GameObject* i, GameObject*) {
             // Inner's group leaves its own blocking at the default, so the hit also shows that a
             // new group blocks raycasts.
             o->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             i->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         }, true, true},
        {"transparent still blocks", [](GameObject* o, GameObject*, GameObject*) { o->AddComponent<CanvasGroup>()->SetAlpha(0.f); }, true, true},
        {"outer not interactable", [](GameObject* o, GameObject*, GameObject*) { o->AddComponent<CanvasGroup>()->SetInteractable(false); }, true, false},
        {"button not interactable", [](GameObject*, GameObject*, GameObject* l) { l->GetComponent<Button>()->SetInteractable(false); }, true, false},
        {"raycast target off", [](GameObject*, GameObject*, GameObject* l) { l->GetComponent<Image>()->SetRaycastTarget(false); }, false, false},
        {"inactive parent", [](GameObject*, GameObject* i, GameObject*) { i->SetActive(false); }, false, false},
        {"masked out", [](GameObject* o, GameObject*, GameObject*) { o->AddComponent<RectMask2D>(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* canvas = MakeCanvas();
        GameObject* outer = Box("Outer", canvas, {0, 0, 300, 300});
        outer->GetComponent<Image>()->SetRaycastTarget(false);
        GameObject* inner = GameObject::CreateUI("Inner", outer->transform());
        // Inner fills Outer exactly, so Leaf's rectangle reads the same in canvas units: x 250 to
        // 400, y 0 to 100, with Outer ending at x 300.
        inner->rectTransform()->StretchFull();
        // The leaf sticks out of its parents: at (350, 50) only a mask on Outer hides it.
        Button* leaf = MakeButton("Leaf", inner, {250, 0, 150, 100});
        int clicks = 0;
        // The listener holds a reference to this pass's counter, which is why the canvas is
        // destroyed and a frame run before the pass ends.
        leaf->onClick.AddListener([&] { ++clicks; });
        // Runs after the whole tree is built, because some cases fetch the Button or Image from
        // the leaf.
        c.setup(outer, inner, leaf->gameObject());
        Vector2 p(350, 50);
        EXPECT_EQ(TopAt(p) == "Leaf", c.hit);
        ScriptInput::Tap(p);
        // A tap is a press and a release that are played on separate frames, so one frame would
        // leave the button still held.
        World::RunFrames(2);
        EXPECT_EQ(clicks, c.clickable ? 1 : 0);
        Object::Destroy(canvas);
        World::RunFrame();
    }
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOverTheSameButton) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;  // press at the first point, moves, release at the last
        int clicks;
    };
    // The Ok button spans 100 to 200 on both axes, so in and in2 are inside it; other falls in the
    // second button (x 400 to 500) and out in neither.
    const Vector2 in(150, 150), in2(120, 180), out(600, 600), other(450, 150);
    const Case cases[] = {
        {"tap", {in, in}, 1},
        {"small slide inside", {in, in2}, 1},
        {"release outside", {in, out}, 0},
        {"press outside, release inside", {out, in}, 0},
        {"out and back in", {in, out, in}, 1},
        {"release on another button", {in, other}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* canvas = MakeCanvas();
        Button* b = MakeButton("Ok", canvas, {100, 100, 100, 100});
        MakeButton("Other", canvas, {400, 100, 100, 100});
        int clicks = 0, downs = 0, ups = 0, enters = 0, exits = 0;
        b->onClick.AddListener([&] { ++clicks; });
        b->onPointerDown.AddListener([&](const PointerEventData&) { ++downs; });
        b->onPointerUp.AddListener([&](const PointerEventData&) { ++ups; });
        b->onPointerEnter.AddListener([&](const PointerEventData&) { ++enters; });
        b->onPointerExit.AddListener([&](const PointerEventData&) { ++exits; });
        ScriptInput::Press(c.path.front());
        // Starts at 1 because the press has used the first point. The last point gets a move and
        // then the release, so {in, out, in} queues four events: press, two moves, release.
        for (size_t i = 1; i < c.path.size(); ++i) ScriptInput::Move(c.path[i]);
        ScriptInput::Release(c.path.back());
        // A path of n points queues n + 1 events, so this gives one frame per event and one to
        // spare: 5 frames for the 4 events of a three-point path.
        World::RunFrames(static_cast<int>(c.path.size()) + 2);
        EXPECT_EQ(clicks, c.clicks);
        // The exact comparison works because paths store copies of the same constant, and no path
        // starts at in2.
        bool pressedOnIt = c.path.front() == in;
        EXPECT_EQ(downs, pressedOnIt ? 1 : 0);
        // The release belongs to the button that was pressed, wherever the finger lifts: {in, out}
        // gives one down and one up but no click.
        EXPECT_EQ(ups, pressedOnIt ? 1 : 0);
        // Not an exact count, since going out and back in enters twice. Even the path that starts
        // outside ends on the button, so at least one enter is due in each case.
        EXPECT_GE(enters, 1);
        EXPECT_EQ(exits, enters);  // the finger has lifted: nothing stays hovered
        Object::Destroy(canvas);
        World::RunFrame();
        // Input and EventSystem are used through static calls, so both are reset to keep one
        // path's pointer from carrying over into the next case.
        Input::Reset();
        EventSystem::Reset();
    }
}

TEST_F(EventSystemTest, LabelOverAButtonPassesThePressToIt) {
    GameObject* canvas = MakeCanvas();
    Button* b = MakeButton("Buy", canvas, {100, 100, 200, 80});
    GameObject* label = GameObject::CreateUI("Label", b->transform());
    label->rectTransform()->StretchFull();
    label->AddComponent<Text>()->SetText("Buy");
    label->GetComponent<Text>()->SetRaycastTarget(true);  // even a text that catches the pointer
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    // Proves that the label, not the button, is the top hit; otherwise the click below would say
    // nothing about passing the press up to the parent.
    EXPECT_EQ(TopAt({200, 140}), "Label");
    ScriptInput::Tap({200, 140});
    World::RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerOverInterfaceFollowsTheHitCount) {
    GameObject* canvas = MakeCanvas();
    Box("Panel", canvas, {0, 0, 100, 100});
    // Hover moves the pointer without pressing, and the answer is read only after a frame has
    // played the move.
    ScriptInput::Hover({50, 50});
    World::RunFrame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    ScriptInput::Hover({500, 500});
    World::RunFrame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

// A resting mouse hovers, and its hover follows the interface moving under it; a finger hovers
// only while it touches, and what it left is not hovered again when the interface moves.
TEST_F(EventSystemTest, AMouseHoversWhereItRestsAFingerOnlyWhileItTouches) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = Box("Panel", canvas, {0, 0, 100, 100});
    auto* probe = box->AddComponent<HoverProbe>();
    ScriptInput::Hover({50, 50});
    World::RunFrame();
    EXPECT_TRUE(probe->inside);
    // The pointer stays at (50, 50) and no new input is queued, so the exit can only come from
    // testing the resting position again. The test asks for it within 60 frames, not on the very
    // next one.
    box->rectTransform()->anchoredPosition = {300, 300};
    World::RunFrames(60);
    EXPECT_FALSE(probe->inside);
    box->rectTransform()->anchoredPosition = {0, 0};
    World::RunFrames(60);
    EXPECT_TRUE(probe->inside);

    // From here the pointer is a finger. Its last position is again (50, 50), so when the panel
    // returns there below, only the kind of pointer keeps it from being hovered.
    ScriptInput::Tap({50, 50});
    World::RunFrame();
    EXPECT_TRUE(probe->inside);  // pressed
    World::RunFrames(2);
    EXPECT_FALSE(probe->inside);  // lifted
    box->rectTransform()->anchoredPosition = {300, 300};
    World::RunFrames(60);
    box->rectTransform()->anchoredPosition = {0, 0};
    World::RunFrames(60);
    EXPECT_FALSE(probe->inside);
    EXPECT_FALSE(Input::pointerHovers());
}

TEST_F(EventSystemTest, PressButtonByConsoleName) {
    GameObject* canvas = MakeCanvas();
    Button* shop = MakeButton("hud.shop", canvas, {100, 100, 100, 100});
    int clicks = 0;
    shop->onClick.AddListener([&] { ++clicks; });
    // This button and the next three each set up one refusal listed in the failures table.
    MakeButton("hud.hidden", canvas, {300, 100, 100, 100})->gameObject()->SetActive(false);
    MakeButton("hud.off", canvas, {500, 100, 100, 100})->SetInteractable(false);
    MakeButton("hud.under", canvas, {700, 100, 100, 100});
    // Made after hud.under and so drawn over it: it spans 650 to 850 by 50 to 250, all around the
    // button at 700 to 800 by 100 to 200.
    Box("Overlay", canvas, {650, 50, 200, 200});
    Button* faded = MakeButton("hud.faded", canvas, {900, 100, 100, 100});
    // A fully transparent group still catches the pointer, yet pressing by name counts its button
    // as hidden.
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.f);

    auto ok = EventSystem::PressButton("hud.shop");
    EXPECT_TRUE(ok) << ok.message;
    EXPECT_EQ(clicks, 0);  // it goes through the input feed
    World::RunFrames(2);
    EXPECT_EQ(clicks, 1);

    struct Case {
        const char* name;
        const char* message;
    };
    const Case failures[] = {
        {"hud.missing", "no button 'hud.missing'"},
        {"hud.hidden", "button 'hud.hidden' is hidden"},
        {"hud.faded", "button 'hud.faded' is hidden"},
        {"hud.off", "button 'hud.off' is not interactable"},
        {"hud.under", "button 'hud.under' is covered by 'Overlay'"},
    };
    for (const Case& c : failures) {
        auto r = EventSystem::PressButton(c.name);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, c.message);
    }
    // Gives anything a refused press might have queued the chance to play: the count must stay at
    // 1 and the queue be empty.
    World::RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::PendingCount(), 0u);
}

// Buttons are found by name among the buttons, not by a scene walk: the answer must still be the
// first active one in hierarchy order, whatever order they were made in.
TEST_F(EventSystemTest, FindButtonTakesTheFirstActiveOneInHierarchyOrder) {
    GameObject* canvas = MakeCanvas();
    GameObject* late = GameObject::CreateUI("Late", canvas->transform());
    GameObject* early = GameObject::CreateUI("Early", canvas->transform());
    // Early was created second but now comes first among its siblings, and its twin button is also
    // made second, so creation order would pick the wrong one.
    early->transform()->SetSiblingIndex(0);
    Button* inLate = MakeButton("hud.twin", late, {100, 100, 100, 100});
    Button* inEarly = MakeButton("hud.twin", early, {300, 100, 100, 100});
    EXPECT_EQ(EventSystem::FindButton("hud.twin"), inEarly);
    // An object's own button comes before its children's, as a walk down the tree meets them.
    Button* outer = MakeButton("hud.nested", canvas, {100, 300, 200, 200});
    MakeButton("hud.nested", outer->gameObject(), {10, 10, 50, 50});
    EXPECT_EQ(EventSystem::FindButton("hud.nested"), outer);
    // The button's parent is switched off, not the button itself, so the search has to take the
    // state of its ancestors into account.
    early->SetActive(false);
    EXPECT_EQ(EventSystem::FindButton("hud.twin"), inLate);
    // Early is made active again first, so that the next lookup skips its button because it was
    // destroyed and not because it was inactive.
    early->SetActive(true);
    Object::Destroy(inEarly);
    EXPECT_EQ(EventSystem::FindButton("hud.twin"), inLate);
    Object::Destroy(late);
    EXPECT_EQ(EventSystem::FindButton("hud.twin"), nullptr);
}

// A click that travels but is not taken says why instead of vanishing.
TEST_F(EventSystemTest, ClickButtonReportsAClickThatWasNotTaken) {
    GameObject* canvas = MakeCanvas();
    Button* still = MakeButton("menu.still", canvas, {100, 100, 100, 100});
    int clicks = 0;
    still->onClick.AddListener([&] { ++clicks; });
    // ClickButton plays its own frames, so the count can be checked straight away, unlike after
    // PressButton.
    auto ok = EventSystem::ClickButton("menu.still");
    EXPECT_TRUE(ok) << ok.message;
    EXPECT_EQ(clicks, 1);  // the two frames have run

    // Sliding in: the release lands where the button no longer is.
    Button* sliding = MakeButton("shop.sliding", canvas, {300, 100, 100, 100});
    sliding->onClick.AddListener([&] { ++clicks; });
    engine::RectTransform* rt = sliding->gameObject()->rectTransform();
    // Shifts the button by 60 units whenever the input stage runs. One step takes it from 300 to
    // 400 over to 360 to 460, so its old centre at x 350 is no longer on it.
    const int hook = World::AddHook(World::Stage::Input, [rt] { rt->anchoredPosition.x += 60.f; });
    auto moved = EventSystem::ClickButton("shop.sliding");
    // The hook keeps a raw pointer to the button's transform, so it must not outlive this test's
    // objects.
    World::RemoveHook(hook);
    EXPECT_FALSE(moved);
    EXPECT_EQ(moved.message, "button 'shop.sliding' is in motion: it moved while the click was on its way");
    EXPECT_EQ(clicks, 1);
}

// A popup shown again must not keep the disabled look its buttons took while it was hidden.
TEST_F(EventSystemTest, ButtonsFollowTheirGroupsInteractableStateInTheirTint) {
    GameObject* canvas = MakeCanvas();
    GameObject* popup = Box("Popup", canvas, {0, 0, 400, 400});
    auto* group = popup->AddComponent<CanvasGroup>();
    Button* ok = MakeButton("popup.ok", popup, {10, 10, 100, 50});
    Graphic* face = ok->targetGraphic();
    EXPECT_EQ(face->tint(), ok->tints().normal);
    // The tint is compared with no frame in between, so the group has to pass its change on to the
    // button during the call.
    group->SetInteractable(false);
    EXPECT_EQ(face->tint(), ok->tints().disabled);
    group->SetInteractable(true);
    EXPECT_EQ(face->tint(), ok->tints().normal);

    // Looking unavailable is only a look: the button still clicks, and keeps the look through
    // a round trip of its group.
    int clicks = 0;
    ok->onClick.AddListener([&] { ++clicks; });
    // Set before the group's round trip, so that becoming interactable again has a chance to put
    // the normal tint back, which it must not do.
    ok->SetLooksUnavailable(true);
    group->SetInteractable(false);
    group->SetInteractable(true);
    EXPECT_EQ(face->tint(), ok->tints().disabled);
    auto pressed = EventSystem::ClickButton("popup.ok");
    EXPECT_TRUE(pressed) << pressed.message;
    EXPECT_EQ(clicks, 1);
    // Press and release also change a button's state, and neither may wash out the unavailable
    // look.
    EXPECT_EQ(face->tint(), ok->tints().disabled);
    ok->SetLooksUnavailable(false);
    // Asks only that the disabled tint is gone, because after a click the button need not be back
    // at its normal tint.
    EXPECT_NE(face->tint(), ok->tints().disabled);
}

}  // namespace
