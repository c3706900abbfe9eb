/*
 * Checks that three steps bring the frame count to three.
 */
#include "engine/testing/EngineFixture.h"

using Smoke = engine::testing::EngineFixture;
TEST_F(Smoke, Steps) { Step(3); EXPECT_EQ(engine::Time::FrameCount(), 3); }
