/*
 * Checks the animator frame by frame: a trigger starts a look, engine frames advance it, and the
 * test reads back the state, pose or fade. Each test runs one frame after adding the components
 * and before the first trigger. The frame counts rest on 60 frames a second, so 18 frames make 0.3
 * s.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ModelRenderer.h"
#include "heroes/TriggerHelper.h"
#include "heroes/UnitAnimator.h"
#include "support/EngineFixture.h"

namespace {

using UnitAnimatorTest = ct::test::EngineFixture;
using State = UnitAnimator::State;

TEST_F(UnitAnimatorTest, TriggersPlayTheirLookAndOneShotsSettleBackToIdle) {
    auto* model = engine::GameObject::Create("Model");
    model->AddComponent<engine::ModelRenderer>();
    auto* a = model->AddComponent<UnitAnimator>();
    engine::World::RunFrame();

    a->SetTrigger(TriggerHelper::Attack);
    EXPECT_EQ(a->CurrentState(), State::Attack);
    engine::World::RunFrames(9);  // halfway through the 0.3 s lunge
    EXPECT_GT(glm::length(a->PoseOffset()), 0.2f) << "lunged forward";
    // 9 + 12 = 21 frames, past the 18 of the lunge, so the animator must have returned to Idle by
    // itself.
    engine::World::RunFrames(12);
    EXPECT_EQ(a->CurrentState(), State::Idle);

    a->SetTrigger(TriggerHelper::StringToHash("NoSuchTrigger"));
    EXPECT_EQ(a->CurrentState(), State::Idle) << "an unknown trigger changes nothing";

    a->Play("Jump", 0.5f);
    EXPECT_EQ(a->CurrentState(), State::Jump);
    EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.5f);
}

TEST_F(UnitAnimatorTest, DeathFadesOnAStandInWhileTheUnitIsHidden) {
    auto* unit = engine::GameObject::Create("Unit");
    auto* model = engine::GameObject::Create("Model", unit->transform());
    model->AddComponent<engine::ModelRenderer>();
    auto* a = model->AddComponent<UnitAnimator>();
    engine::World::RunFrame();

    a->SetTrigger(TriggerHelper::Die);
    // Hiding the unit hides the model under it too, so the fade has to run on a separate object,
    // looked up by name.
    unit->SetActive(false);
    engine::GameObject* ghost = engine::GameObject::Find("DeathFade");
    ASSERT_NE(ghost, nullptr);
    auto* token = ghost->GetComponent<engine::ModelRenderer>();
    engine::World::RunFrames(15);
    EXPECT_LT(token->alpha(), 0.8f);
    EXPECT_GT(token->alpha(), 0.f);
    engine::World::RunFrames(30);
    EXPECT_EQ(engine::GameObject::Find("DeathFade"), nullptr) << "gone once faded";
}

}  // namespace
