/*
 * Checks that the main camera keeps the play area on screen while the window changes shape during
 * a running match. For each size it sets the resolution, runs one frame and projects the same
 * ground points, which must land inside the window.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "match/MatchFixture.h"
#include "scenes/MainGameScene.h"

using namespace ct::test;

namespace {

class MatchCameraTest : public MatchFixture {};

// The board's corners, the bench row's ends and the crystal stay on screen whatever shape the
// window takes while the match runs.
TEST_F(MatchCameraTest, BoardBenchAndCrystalStayInViewWhenTheWindowChangesShape) {
    StartMatch(Waves(3));
    // Half the side of a board centred on the origin, so the corners lie at -4 and 4 on x and z.
    const float h = 4.f;
    const float benchZ = MainGameScene::kBenchPosition.z;
    const std::vector<engine::Vector3> marks = {{-h, 0.f, -h}, {h, 0.f, -h},      {-h, 0.f, h},  {h, 0.f, h},
                                                {-h, 0.f, benchZ}, {h, 0.f, benchZ}, MainGameScene::kCrystalPosition};
    struct Size {
        int w, h;
    };
    // The first size returns at the end, so coming back from narrow and wide shapes is covered
    // too.
    for (Size s : {Size{1280, 720}, Size{720, 1280}, Size{1024, 768}, Size{2560, 1080}, Size{1280, 720}}) {
        engine::Screen::SetResolution(s.w, s.h);
        // The camera gets exactly this one frame to adapt to the new size before the points are
        // projected.
        engine::World::RunFrame();
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        for (const engine::Vector3& m : marks) {
            const engine::Vector3 p = camera->WorldToScreenPoint(m);
            EXPECT_TRUE(p.x >= 0.f && p.x <= static_cast<float>(s.w) && p.y >= 0.f && p.y <= static_cast<float>(s.h))
                << s.w << "x" << s.h << ": (" << m.x << ", " << m.z << ") at (" << p.x << ", " << p.y << ")";
        }
    }
}

}  // namespace
