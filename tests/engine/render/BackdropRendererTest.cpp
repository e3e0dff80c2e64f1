#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/BackdropRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

SpritePtr Picture(const std::string& name) {
    ImageBuffer img(16, 9);
    img.FillCircle(8, 4, 3, Color::White());  // not plain white: drawn as a texture
    return MakeSprite(name, std::move(img), Vector4(0.f), 1.f);
}

struct PitchCase {
    float pitch;
};

class BackdropRendererTest : public ct::test::UiTest, public ::testing::WithParamInterface<PitchCase> {
protected:
    void TearDown() override {
        Screen::Reset();
        UiTest::TearDown();
    }
};

// A picture hung in front of the camera faces it, so at a shallow pitch it does not lie flat;
// it must still come before the board and everything standing on it.
TEST_P(BackdropRendererTest, DrawsFirstAsAScreenRectangleAtAnyPitch) {
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->FrameBoard(8, 1.f, -5.f, {-5.5f, 0.f, -5.f}, GetParam().pitch);

    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetEulerAngles({90.f, 0.f, 0.f});
    ground->AddComponent<SpriteRenderer>()->SetSprite(Picture("ground"));
    GameObject::Create("token")->AddComponent<ModelRenderer>();

    GameObject* back = GameObject::Create("backdrop", camera->transform());
    back->transform()->SetLocalPosition({0.f, 0.f, 50.f});
    back->transform()->SetLocalScale(Vector3(3.f));
    auto* backdrop = back->AddComponent<BackdropRenderer>();
    backdrop->SetSprite(Picture("backdrop"));

    DrawList list;
    SceneRenderer::Build(list, camera);
    ASSERT_FALSE(list.commands().empty());
    const DrawList::Command& first = list.commands().front();
    ASSERT_NE(first.sprite, nullptr);
    EXPECT_EQ(first.sprite->name, "backdrop");
    EXPECT_TRUE(first.rects);  // blitted, not rasterised
    EXPECT_GE(list.groundCommandCount(), 2u);

    // Centred on the view, the picture's shape kept: 16:9 at 3 units a pixel, seen from 50 away.
    Vector2 lo(1e9f), hi(-1e9f);
    for (uint32_t i = first.firstIndex; i < first.firstIndex + first.indexCount; ++i) {
        const Vector2& p = list.vertices()[static_cast<size_t>(list.indices()[i])].position;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float ppu = camera->PixelsPerUnitAt(50.f);
    EXPECT_NEAR(hi.x - lo.x, 48.f * ppu, 0.5f);
    EXPECT_NEAR(hi.y - lo.y, 27.f * ppu, 0.5f);
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, Screen::width() * 0.5f, 0.5f);
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, Screen::height() * 0.5f, 0.5f);
    // The image upright: its top row (v = 0) at the top of the screen.
    const DrawVertex& v0 = list.vertices()[static_cast<size_t>(list.indices()[first.firstIndex])];
    EXPECT_FLOAT_EQ(v0.position.y, lo.y);
    EXPECT_FLOAT_EQ(v0.uv.y, 1.f);
    EXPECT_FLOAT_EQ(v0.uv.x, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Pitches, BackdropRendererTest, ::testing::Values(PitchCase{20.f}, PitchCase{52.f}, PitchCase{80.f}),
                         [](const auto& info) { return "Pitch" + std::to_string(static_cast<int>(info.param.pitch)); });

}  // namespace
