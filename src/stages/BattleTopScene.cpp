#include "stages/BattleTopModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildBattleTopScene(engine::Scene& scene) {
  BuildMinimalScene<BattleTopModel>(scene, SceneName::BattleTop, {.header = true, .navigation = true});
}

}  // namespace Vantor
