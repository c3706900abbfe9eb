#include "stages/StaminaRecoverModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildStaminaRecoverScene(engine::Scene& scene) { BuildMinimalScene<StaminaRecoverModel>(scene, SceneName::StaminaRecover); }

}  // namespace Vantor
