#include "craft/CraftModel.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildCraftScene(engine::Scene& scene) {
  BuildMinimalScene<CraftModel>(scene, SceneName::Craft, {.header = true, .navigation = true});
}

}  // namespace Vantor
