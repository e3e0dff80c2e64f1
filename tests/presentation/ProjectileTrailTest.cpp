/*
 * Moves a bullet along x, one unit a frame, and checks the child billboards ProjectileTrail keeps
 * behind it. They are gathered after the first frame, when there is no path yet, and the same
 * pointers are read again after twelve more steps.
 */
#include "presentation/ProjectileTrail.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BillboardRenderer.h"
#include "support/EngineFixture.h"

namespace {

using ProjectileTrailTest = ct::test::EngineFixture;

TEST_F(ProjectileTrailTest, CopiesFollowThePathBehindTheHeadFadingAndGoWithIt) {
    engine::GameObject* bullet = engine::GameObject::Create("Bullet");
    bullet->AddComponent<engine::BillboardRenderer>();
    bullet->AddComponent<ProjectileTrail>()->Init(45.f);
    std::vector<engine::BillboardRenderer*> copies;
    float x = 0.f;
    // One world unit a frame along x, as a tween would move it before the late update.
    auto step = [&] {
        bullet->transform()->SetPosition({x, 0.5f, 0.f});
        engine::World::RunFrame();
        x += 1.f;
    };
    step();
    for (int i = 0; i < bullet->transform()->childCount(); ++i)
        copies.push_back(bullet->transform()->GetChild(i)->gameObject()->GetComponent<engine::BillboardRenderer>());
    ASSERT_EQ(copies.size(), static_cast<size_t>(ProjectileTrail::kCopies));
    EXPECT_EQ(copies[0]->color().a, 0.f) << "no path behind yet: nothing to show";

    for (int i = 0; i < 12; ++i) step();
    // step() leaves x one past the last position set: after 13 steps x is 13 and the head stands
    // at 12. The first copy is then due at 12 - kSpacing, and the path walked has to be at least
    // kCopies * kSpacing long.
    const float head = x - 1.f;
    float alpha = 1.f;
    for (int i = 0; i < ProjectileTrail::kCopies; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(copies[static_cast<size_t>(i)]->transform()->position().x, head - static_cast<float>((i + 1) * ProjectileTrail::kSpacing));
        const float a = copies[static_cast<size_t>(i)]->color().a;
        EXPECT_GT(a, 0.f);
        EXPECT_LT(a, alpha) << "each copy fainter than the one before";
        alpha = a;
    }

    // Taken before Destroy, because the raw pointers in `copies` can't tell whether their objects
    // still live.
    engine::Ref<engine::GameObject> first = copies[0]->gameObject();
    engine::Object::Destroy(bullet);
    engine::World::RunFrame();
    EXPECT_FALSE(first);
}

}  // namespace
