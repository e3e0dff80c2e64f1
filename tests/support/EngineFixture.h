#pragma once
#include <gtest/gtest.h>

namespace ct::test {

/// Starts every test from an empty world: no objects, no scenes, clock at zero, seed 1.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace ct::test
