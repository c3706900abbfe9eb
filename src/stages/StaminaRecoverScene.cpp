#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "stages/StaminaRecoverModel.h"

namespace Vantor {

void BuildStaminaRecoverScene(engine::Scene& scene) {
  BuildMinimalScene<StaminaRecoverModel>(scene, SceneName::StaminaRecover);
}

}  // namespace Vantor
