/*
 * Checks the camera's conversions between world points, screen points and rays, and that the
 * standard board view keeps the play area on screen. Most tests project a world point and then go
 * back by another route, so an error in either direction shows up. Screen size feeds into the
 * projection, so tests set the resolution before making a camera. Screen settings are shared, and
 * the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public ct::test::EngineFixture {
protected:
    void TearDown() override {
        Screen::Reset();
        EngineFixture::TearDown();
    }
    Camera* BoardCamera() {
        Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->SetFieldOfView(51.f);
        cam->FrameBoard();
        return cam;
    }
    // Columns run along x and rows along z, in cells one unit wide centred on the origin: (0, 7)
    // gives x = 3.5 and z = -3.5.
    static Vector3 CellCentre(int row, int col) { return {-3.5f + col, 0.f, -3.5f + row}; }
};

TEST_F(CameraTest, RayThroughACellsProjectedCentreHitsThatCell) {
    const Vector2Int sizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}};
    const Vector2Int cells[] = {{0, 0}, {7, 7}, {0, 7}, {7, 0}, {3, 4}};
    Plane ground(Vector3(0, 1, 0), Vector3(0.f));
    for (Vector2Int size : sizes) {
        Screen::SetResolution(size.x, size.y);
        Camera* cam = BoardCamera();
        for (Vector2Int cell : cells) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " cell " << cell.x << "," << cell.y);
            Vector3 centre = CellCentre(cell.x, cell.y);
            Vector3 s = cam->WorldToScreenPoint(centre);
            EXPECT_GT(s.z, 0.f);
            Ray ray = cam->ScreenPointToRay(s);
            float enter = 0.f;
            // Asserted because enter has no usable hit distance when the ray misses.
            ASSERT_TRUE(ground.Raycast(ray, enter));
            Vector3 hit = ray.GetPoint(enter);
            EXPECT_NEAR(hit.x, centre.x, 1e-3f);
            EXPECT_NEAR(hit.z, centre.z, 1e-3f);
        }
        // Each pass makes its own main camera, so this one has to go before the next size.
        Object::Destroy(cam->gameObject());
    }
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    struct Case {
        // The cases cover a pitched view, one with all three angles set, and an orthographic one,
        // whose rays do not spread from a single point.
        const char* name;
        bool orthographic;
        Vector3 position, euler;
        Vector2Int screen;
    };
    const Case cases[] = {
        {"board view", false, {0, 9, -12}, {50, 0, 0}, {1280, 720}},
        {"turned and rolled", false, {3, 2, -8}, {10, -15, 15}, {1920, 1080}},
        {"orthographic", true, {0, 10, 0}, {90, 0, 0}, {1024, 768}},
    };
    const Vector3 points[] = {{0, 0, 0}, {-3.5f, 0, 3.5f}, {2, 1.5f, -1}, {4, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.screen.x, c.screen.y);
        GameObject* go = GameObject::Create("Cam");
        go->transform()->SetPosition(c.position);
        go->transform()->SetEulerAngles(c.euler);
        Camera* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(c.orthographic);
        int inFront = 0;
        for (Vector3 p : points) {
            Vector3 s = cam->WorldToScreenPoint(p);
            if (s.z <= cam->nearClipPlane()) continue;  // behind the camera: no screen point
            ++inFront;
            // s.z carries the depth along the view. Without it a screen point stands for a whole
            // line, not one world point.
            Vector3 back = cam->ScreenToWorldPoint(s);
            EXPECT_NEAR(glm::length(back - p), 0.f, 1e-3f);
            // The ray through the point's screen position passes through the point.
            Ray ray = cam->ScreenPointToRay(s);
            Vector3 toP = p - ray.origin;
            // For a unit direction, the cross product's length is the point's distance from the
            // ray. The tolerance grows with the distance from the origin, so it limits the angle
            // of error.
            EXPECT_NEAR(glm::length(glm::cross(ray.direction, toP)), 0.f, 2e-3f * glm::length(toP));
            // The cross product is also zero for a ray pointing the opposite way; the sign of the
            // dot product rules that out.
            EXPECT_GT(glm::dot(ray.direction, toP), 0.f);
        }
        // Guards against a case that passes because its points were skipped.
        EXPECT_GE(inFront, 2);
        Object::Destroy(go);
    }
}

TEST_F(CameraTest, ScreenOriginIsLowerLeftAndCentreIsForward) {
    GameObject* go = GameObject::Create("Cam");
    go->transform()->SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    // The unturned camera looks along +z from z = -10, so the origin lies 10 units ahead, in the
    // middle of a 1280x720 screen.
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640.f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.f, 1e-4f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 360.f);  // up is up the screen
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 640.f);  // +x is to the right
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0.f);  // behind the camera
}

TEST_F(CameraTest, BoardBenchAndCrystalFitBelowTheTopBar) {
    const Vector2Int sizes[] = {{1280, 720}, {1920, 1080}, {2340, 1080}};
    for (Vector2Int size : sizes) {
        Screen::SetResolution(size.x, size.y);
        Camera* cam = BoardCamera();
        // Board corners, two of them raised by 1.6 at the far side, then points on the bench row
        // and the crystal's place to its left.
        const Vector3 pts[] = {{-4, 0, -4}, {4, 0, -4}, {-4, 0, 4}, {4, 1.6f, 4}, {-4, 0, -5.5f}, {4, 0, -5.5f},
                               {-5.5f, 0, -5}, {-4, 1.6f, 4}};
        for (Vector3 p : pts) {
            Vector3 s = cam->WorldToScreenPoint(p);
            EXPECT_GE(s.x, 0.f);
            EXPECT_LE(s.x, static_cast<float>(size.x));
            EXPECT_GE(s.y, 0.f);
            // The top 12 percent must stay free: at height 720 the limit is 633.6, plus half a
            // pixel for rounding.
            EXPECT_LE(s.y, static_cast<float>(size.y) * 0.88f + 0.5f);
        }
        // The far side of the board is smaller on screen: the view is tilted, seen from the bench.
        float nearWidth = cam->WorldToScreenPoint({4, 0, -4}).x - cam->WorldToScreenPoint({-4, 0, -4}).x;
        float farWidth = cam->WorldToScreenPoint({4, 0, 4}).x - cam->WorldToScreenPoint({-4, 0, 4}).x;
        EXPECT_GT(nearWidth, farWidth);
        EXPECT_EQ(Camera::main(), cam);
        Object::Destroy(cam->gameObject());
        // Destroying the camera clears main at once, without a frame being run.
        EXPECT_EQ(Camera::main(), nullptr);
    }
}

}  // namespace
