/*
 * Checks that a ChildComponentCache keeps giving the current list of components below a root, the
 * root's own included. One tree is changed step by step and the same cache is asked after each
 * change, so every step depends on the tree the previous one left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ChildComponentCache.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Marker : Component {};

class ChildComponentCacheTest : public ct::test::EngineFixture {};

// Wraps the list in a call, since the commas of a bare braced list would split the arguments of
// EXPECT_EQ.
std::vector<Marker*> Expect(std::initializer_list<Marker*> markers) { return markers; }

}  // namespace

// The cached list follows every change of the subtree: components and objects added or destroyed,
// objects moved in or out, and objects switched off and on.
TEST_F(ChildComponentCacheTest, FollowsTheSubtreeThroughEveryKindOfChange) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", a->transform());
    Marker* ma = a->AddComponent<Marker>();
    Marker* mb = b->AddComponent<Marker>();
    ChildComponentCache<Marker> cache;
    EXPECT_EQ(cache.Get(root), Expect({ma, mb}));
    EXPECT_EQ(cache.Get(root), Expect({ma, mb})) << "asked again, the same";

    Marker* mr = root->AddComponent<Marker>();
    // The order follows the tree, not the time of adding, so the newest marker comes first.
    EXPECT_EQ(cache.Get(root), Expect({mr, ma, mb})) << "a component added to an object already there";

    GameObject* outside = GameObject::Create("outside");
    Marker* mo = outside->AddComponent<Marker>();
    EXPECT_EQ(cache.Get(root), Expect({mr, ma, mb}));
    outside->transform()->SetParent(root->transform());
    // Depth first: the grandchild mb comes before mo, a later child of the root.
    EXPECT_EQ(cache.Get(root), Expect({mr, ma, mb, mo})) << "moved in";
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(cache.Get(root), Expect({mr, ma, mo})) << "moved out";

    a->SetActive(false);
    EXPECT_EQ(cache.Get(root), Expect({mr, mo})) << "switched off";
    a->SetActive(true);
    EXPECT_EQ(cache.Get(root), Expect({mr, ma, mo})) << "switched on again";

    Object::Destroy(outside);
    // The list is right without a frame having run since Destroy.
    EXPECT_EQ(cache.Get(root), Expect({mr, ma})) << "destroyed";
    Object::Destroy(ma);
    EXPECT_EQ(cache.Get(root), Expect({mr})) << "a component destroyed";
    // The list kept for the first root must not be handed out for b.
    EXPECT_EQ(cache.Get(b), Expect({mb})) << "another root";
}
