/*
 * Checks ray and plane intersection from a table of rays, and the edges of a rectangle. The
 * distance written by Raycast is tested on misses as well as hits.
 */
#include <gtest/gtest.h>

#include "engine/math/Plane.h"
#include "engine/math/Rect.h"

using namespace engine;

TEST(PlaneTest, RaycastHitsAheadAndMissesParallelOrBehind) {
    struct Case {
        const char* name;
        Plane plane;
        Ray ray;
        bool hit;
        float enter;
    };
    const Plane ground(Vector3(0, 1, 0), Vector3(0.f));
    // In the slanted case the direction has length 5, so the ray drops 3/5 per unit and needs 3 /
    // 0.6 = 5 units.
    const Case cases[] = {
        {"straight down", ground, Ray({1, 5, 2}, {0, -1, 0}), true, 5.f},
        {"slanted", ground, Ray({0, 3, 0}, {0, -3, 4}), true, 5.f},
        {"unnormalised direction is normalised", ground, Ray({0, 2, 0}, {0, -10, 0}), true, 2.f},
        {"parallel", ground, Ray({0, 1, 0}, {1, 0, 0}), false, 0.f},
        {"pointing away", ground, Ray({0, 1, 0}, {0, 1, 0}), false, -1.f},
        {"raised plane", Plane(Vector3(0, 2, 0), Vector3(0, 1, 0)), Ray({0, 4, 0}, {0, -1, 0}), true, 3.f},
        {"origin on the plane", ground, Ray({0, 0, 0}, {0, -1, 0}), true, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A start value that no case expects, so a miss that leaves it untouched fails.
        float enter = 99.f;
        EXPECT_EQ(c.plane.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
        if (c.hit) {
            EXPECT_NEAR(c.plane.GetDistanceToPoint(c.ray.GetPoint(enter)), 0.f, 1e-5f);
        }
    }
}

TEST(PlaneTest, RectContainsItsEdges) {
    // Position, then size: the far corner is (10 + 30, 20 + 40) = (40, 60).
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({40, 60}));
    EXPECT_FALSE(r.Contains({40.01f, 60}));
    EXPECT_FALSE(r.Contains({9.99f, 30}));
}
