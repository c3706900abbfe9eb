#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "shop/AgeInputModel.h"

namespace Vantor {

void BuildAgeInputScene(engine::Scene& scene) { BuildMinimalScene<AgeInputModel>(scene, SceneName::AgeInput); }

}  // namespace Vantor
