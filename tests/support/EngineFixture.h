#pragma once
#include <gtest/gtest.h>

namespace ct::test {

/// Starts every test from an empty world: no objects, no scenes, clock at zero, seed 1.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Runs frames as a window shows them: each one's picture is made too, so the draw-time
    /// work (OnWillDraw) runs, which a headless frame skips.
    static void DrawnFrames(int n = 1);
};

}  // namespace ct::test
