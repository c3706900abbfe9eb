/*
 * Checks that a coroutine given to MainThreadDispatcher advances with the frames of its game
 * object, pausing and ending with it.
 */
#include "util/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include "engine/async/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"

namespace Vantor {
namespace {

class MainThreadDispatcherTest : public engine::testing::EngineFixture {};

// Never returns by itself, so only its owner can end it. The counter is held by reference and must
// outlive the routine.
engine::Task<> CountFrames(int& count) {
  for (;;) {
    ++count;
    co_await engine::NextFrame();
  }
}

TEST_F(MainThreadDispatcherTest, RoutinesStepOncePerFrameAndEndWithTheObject) {
  auto& go = engine::GameObject::CreateIn(engine::SceneManager::PersistentScene(), "Dispatcher");
  auto& dispatcher = go.AddComponent<MainThreadDispatcher>();
  int count = 0;
  dispatcher.Run(CountFrames(count));
  EXPECT_EQ(count, 1) << "runs to its first wait at once";
  Step(3);
  // One count from the start plus one for each of three frames.
  EXPECT_EQ(count, 4);

  go.SetActive(false);
  Step(2);
  EXPECT_EQ(count, 4) << "paused while the object is inactive";
  go.SetActive(true);
  Step(1);
  EXPECT_EQ(count, 5);

  engine::Destroy(go);
  Step(1);
  EXPECT_EQ(count, 6) << "the object goes at the end of the frame";
  Step(3);
  EXPECT_EQ(count, 6);
  EXPECT_TRUE(reportedExceptions().empty());
}

}  // namespace
}  // namespace Vantor
