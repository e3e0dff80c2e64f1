#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/BackgroundScaler.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::World;

namespace {

struct CoverCase {
    const char* name;
    bool orthographic;
    float sizeOrFov;  // orthographic size, or vertical field of view in degrees
    float distance;   // from the camera along its view
    int screenW, screenH;
    int spriteW, spriteH;  // pixels, at 10 pixels a unit
    float expected;
};

class BackgroundScalerTest : public ct::test::EngineFixture, public ::testing::WithParamInterface<CoverCase> {
protected:
    void TearDown() override {
        engine::Screen::Reset();
        EngineFixture::TearDown();
    }
    /// A camera at the origin looking along +z and a background `distance` in front of it.
    BackgroundScaler* Background(const CoverCase& c) {
        camera = GameObject::Create("cam")->AddComponent<engine::Camera>();
        camera->SetOrthographic(c.orthographic);
        if (c.orthographic) camera->SetOrthographicSize(c.sizeOrFov);
        else camera->SetFieldOfView(c.sizeOrFov);
        bg = GameObject::Create("bg");
        bg->transform()->SetPosition({0.f, 0.f, c.distance});
        bg->AddComponent<engine::SpriteRenderer>()->SetSprite(
            engine::MakeSprite("bg", engine::ImageBuffer(c.spriteW, c.spriteH), engine::Vector4(0.f), 10.f));
        auto* scaler = bg->AddComponent<BackgroundScaler>();
        scaler->_camera = camera;
        return scaler;
    }
    engine::Camera* camera = nullptr;
    GameObject* bg = nullptr;
};

// The larger of the two ratios, so the picture covers the view: the width decides on a screen
// wider than the picture, the height on one taller. A perspective view at distance d is
// 2 d tan(fov / 2) high (at 60 degrees and 10 away: 11.547).
TEST_P(BackgroundScalerTest, CoversTheViewWithoutDistortion) {
    const CoverCase& c = GetParam();
    engine::Screen::SetResolution(c.screenW, c.screenH);
    Background(c);
    DrawnFrames();
    EXPECT_NEAR(bg->transform()->localScale().x, c.expected, 1e-3f);
    EXPECT_EQ(bg->transform()->localScale().x, bg->transform()->localScale().y);
}

INSTANTIATE_TEST_SUITE_P(
    Views, BackgroundScalerTest,
    ::testing::Values(CoverCase{"OrthoWideScreenTallPicture", true, 5.f, 10.f, 1920, 1080, 100, 200, 17.7778f / 10.f},
                      CoverCase{"OrthoWideScreenWidePicture", true, 5.f, 10.f, 1920, 1080, 200, 100, 1.f},
                      CoverCase{"OrthoTallScreen", true, 5.f, 10.f, 1080, 1920, 100, 200, 0.5625f},
                      CoverCase{"OrthoIgnoresDistance", true, 5.f, 300.f, 1920, 1080, 200, 100, 1.f},
                      CoverCase{"PerspectiveWideScreen", false, 60.f, 10.f, 1920, 1080, 100, 200, 2.0528f},
                      CoverCase{"PerspectiveWidePicture", false, 60.f, 10.f, 1920, 1080, 200, 100, 1.1547f},
                      CoverCase{"PerspectiveTallScreen", false, 60.f, 10.f, 1080, 1920, 100, 200, 0.6495f},
                      CoverCase{"PerspectiveFarther", false, 60.f, 30.f, 1920, 1080, 200, 100, 3.4641f},
                      CoverCase{"PerspectiveTablet", false, 60.f, 10.f, 1024, 768, 160, 90, 1.2830f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackgroundScalerTest, PerspectiveViewFollowsFieldOfViewScreenAndSprite) {
    engine::Screen::SetResolution(1920, 1080);
    BackgroundScaler* scaler = Background({"", false, 60.f, 10.f, 0, 0, 200, 100, 0.f});
    DrawnFrames();
    EXPECT_NEAR(bg->transform()->localScale().x, 1.1547f, 1e-3f);
    EXPECT_NEAR(scaler->m_fCameraOrthographicSize, 5.7735f, 1e-3f);

    camera->SetFieldOfView(90.f);  // what the tablet camera helper does at start-up
    DrawnFrames();
    EXPECT_NEAR(bg->transform()->localScale().x, 2.f, 1e-3f);

    engine::Screen::SetResolution(4000, 1000);  // very wide: the width decides
    DrawnFrames();
    EXPECT_NEAR(bg->transform()->localScale().x, 20.f * 4.f / 20.f, 1e-3f);

    // A new picture is fitted when asked; a picture behind the camera is left as it was.
    bg->GetComponent<engine::SpriteRenderer>()->SetSprite(engine::MakeSprite("tall", engine::ImageBuffer(100, 400), engine::Vector4(0.f), 10.f));
    scaler->UpdateSprite();
    scaler->OnResize();
    EXPECT_NEAR(bg->transform()->localScale().x, 8.f, 1e-3f);  // max(80 / 10, 20 / 40)
    bg->transform()->SetPosition({0.f, 0.f, -5.f});
    DrawnFrames();
    EXPECT_NEAR(bg->transform()->localScale().x, 8.f, 1e-3f);
    EXPECT_EQ(scaler->m_fCameraOrthographicSize, 0.f);

    // Whatever carries the camera moves the view too: a rig sliding back doubles the distance.
    bg->transform()->SetPosition({0.f, 0.f, 10.f});
    DrawnFrames();
    GameObject* rig = GameObject::Create("rig");
    camera->transform()->SetParent(rig->transform());
    DrawnFrames();
    const float near = bg->transform()->localScale().x;
    rig->transform()->SetPosition({0.f, 0.f, -10.f});
    DrawnFrames();
    EXPECT_NEAR(bg->transform()->localScale().x, 2.f * near, 1e-3f);
}

}  // namespace
