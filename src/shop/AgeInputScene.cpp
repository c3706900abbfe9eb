#include "shop/AgeInputModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildAgeInputScene(engine::Scene& scene) { BuildMinimalScene<AgeInputModel>(scene, SceneName::AgeInput); }

}  // namespace Vantor
