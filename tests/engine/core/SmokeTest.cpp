/*
 * Passes whenever the engine's GameObject header compiles and the test program starts.
 */
#include <gtest/gtest.h>
#include "engine/core/GameObject.h"
TEST(Smoke, Builds) { EXPECT_TRUE(true); }
