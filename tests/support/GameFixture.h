#pragma once
#include "support/EngineFixture.h"

namespace ct::test {

/// Starts every test from a clean game: all static game state reset, seed 1.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace ct::test
