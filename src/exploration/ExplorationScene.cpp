#include "exploration/ExplorationModel.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildExplorationScene(engine::Scene& scene) {
  BuildMinimalScene<ExplorationModel>(scene, SceneName::Exploration, {.header = true, .navigation = true});
}

}  // namespace Vantor
