#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "framework/SceneLoader.h"

namespace Vantor {

// Whether a change waits for the craft screen's guard, or goes past it and drops it.
enum class TransitionGuard { Await, Pass };

// Asks the scene loader for the change as soon as it is free. TransitionScene drops a change
// asked while another runs, which is right for a press (the player presses again) but loses
// the way on after the server has already acted.
void TransitionSceneWhenIdle(std::string sceneName, SceneLoader::TransitionCallback onTransitionFinished,
                             TransitionGuard guard = TransitionGuard::Await,
                             engine::LoadSceneMode mode = engine::LoadSceneMode::Single);

}  // namespace Vantor
