#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/art/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BillboardRenderer.h"
#include "heroes/EnemyNear.h"
#include "heroes/TriggerHelper.h"
#include "heroes/UnitAnimator.h"
#include "presentation/ArtConfig.h"
#include "presentation/ArtSetup.h"
#include "presentation/FramePlayer.h"
#include "presentation/UnitSprite.h"
#include "support/EngineFixture.h"

namespace {

class UnitSpriteTest : public ct::test::EngineFixture {
protected:
    void SetUp() override {
        ct::test::EngineFixture::SetUp();
        // The game's mapping with the troll's frames renamed, so each frame is told apart by name.
        nlohmann::json j = nlohmann::json::parse(std::ifstream(std::string(CT_SOURCE_DATA_DIR) + "/art.json"));
        auto& troll = j["heroes"]["JungleTroll"];
        troll["idle"] = {{"frames", {"t/idle.png"}}, {"seconds", 0.15}};
        troll["melee"] = {{"frames", {"t/a0.png", "t/a1.png", "t/a2.png", "t/a3.png"}}, {"impact", 2}};
        troll["death"] = {{"frames", {"t/d0.png", "t/d1.png"}}, {"seconds", 0.1}};
        std::string error;
        art = ArtConfig::Parse(j.dump(), error);
        ASSERT_TRUE(art) << error;
        engine::ArtLibrary::SetRoot("/fixture-art");  // handles only: nothing is drawn, nothing decoded
    }
    void TearDown() override {
        ArtSetup::Reset();
        ct::test::EngineFixture::TearDown();
    }

    /// A troll's model under a unit of `side` (none: a model on its own, like the library's).
    engine::GameObject* Troll(bool enemy) {
        engine::GameObject* unit = engine::GameObject::Create("Unit");
        if (enemy) unit->AddComponent<EnemyNear>();
        engine::GameObject* model = engine::GameObject::Create("Model", unit->transform());
        model->AddComponent<engine::BillboardRenderer>();
        animator = model->AddComponent<UnitAnimator>();
        model->AddComponent<UnitSprite>()->Init(HeroType::JungleTroll, art, kBulletTime, false);
        return model;
    }
    engine::ArtImagePtr Frame(const char* path, EntityType side) {
        return engine::ArtLibrary::Image(path, {UnitSprite::kPixelsPerUnit, {0.5f, 0.5f}, ArtSetup::Team(side), true});
    }

    static constexpr float kBulletTime = 0.3f;
    std::shared_ptr<const ArtConfig> art;
    UnitAnimator* animator = nullptr;
};

TEST_F(UnitSpriteTest, TheBlowsFrameShowsWhenTheHitLandsThenIdleComesBack) {
    engine::GameObject* model = Troll(false);
    auto* board = model->GetComponent<engine::BillboardRenderer>();
    engine::World::RunFrame();
    EXPECT_EQ(board->image(), Frame("t/idle.png", EntityType::Player));

    // Fired between frames, the attack's clock starts with the next frame (as a unit's own
    // attack clock does): the blow lands 18 frames (0.3 s) after that one.
    animator->SetTrigger(TriggerHelper::Attack);
    engine::World::RunFrames(18);  // 17 frames in: the last frame before the impact
    EXPECT_EQ(board->image(), Frame("t/a1.png", EntityType::Player));
    engine::World::RunFrames(1);  // 18 frames in: the impact frame
    EXPECT_EQ(board->image(), Frame("t/a2.png", EntityType::Player));
    engine::World::RunFrames(30);
    EXPECT_EQ(board->image(), Frame("t/idle.png", EntityType::Player));
    EXPECT_EQ(engine::ArtLibrary::DecodedCount(), 0u) << "picking frames decodes nothing";
}

TEST_F(UnitSpriteTest, AnEnemyWearsRedAndLeavesItsDeathFramesWhenItFalls) {
    engine::GameObject* model = Troll(true);
    engine::World::RunFrame();
    EXPECT_EQ(model->GetComponent<engine::BillboardRenderer>()->image(), Frame("t/idle.png", EntityType::Enemy));

    animator->SetTrigger(TriggerHelper::Die);
    model->transform()->parent()->gameObject()->SetActive(false);
    engine::GameObject* ghost = engine::GameObject::Find("DeathFade");
    ASSERT_NE(ghost, nullptr);
    auto* fading = ghost->GetComponent<engine::BillboardRenderer>();
    engine::World::RunFrame();
    EXPECT_EQ(fading->image(), Frame("t/d0.png", EntityType::Enemy));
    engine::World::RunFrames(8);
    EXPECT_EQ(fading->image(), Frame("t/d1.png", EntityType::Enemy));
    engine::World::RunFrames(40);
    EXPECT_EQ(engine::GameObject::Find("DeathFade"), nullptr) << "gone once faded";
}

}  // namespace
