/*
 * Waits until SceneLoader is free, then makes the request, in a detached coroutine so the caller
 * returns at once.
 */
#include "framework/SceneTransitions.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace Vantor {

namespace {
// Parameters are taken by value because the coroutine outlives the caller's arguments.
engine::Task<> TransitionWhenIdle(std::string sceneName, SceneLoader::TransitionCallback onTransitionFinished,
                                  TransitionGuard guard, engine::LoadSceneMode mode) {
  // Named: g++ 12 destroys a lambda made inside a co_await expression twice.
  auto idle = [] { return !SceneLoader::Instance().IsTransitioning(); };
  co_await engine::WaitUntil(idle);
  SceneLoader& loader = SceneLoader::Instance();
  // Cleared only after the wait, so a change still running keeps its guard; later requests go
  // without it too.
  if (guard == TransitionGuard::Pass) loader.OnBeforeTransition = nullptr;
  loader.TransitionScene(sceneName, std::move(onTransitionFinished), mode);
}
}  // namespace

void TransitionSceneWhenIdle(std::string sceneName, SceneLoader::TransitionCallback onTransitionFinished,
                             TransitionGuard guard, engine::LoadSceneMode mode) {
  TransitionWhenIdle(std::move(sceneName), std::move(onTransitionFinished), guard, mode).Forget();
}

}  // namespace Vantor
