#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "scenario/ScenarioModel.h"

namespace Vantor {

void BuildScenarioScene(engine::Scene& scene) { BuildMinimalScene<ScenarioModel>(scene, SceneName::Scenario); }

}  // namespace Vantor
