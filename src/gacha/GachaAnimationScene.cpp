#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "gacha/GachaAnimationModel.h"

namespace Vantor {

void BuildGachaAnimationScene(engine::Scene& scene) {
  BuildMinimalScene<GachaAnimationModel>(scene, SceneName::GachaAnimation);
}

}  // namespace Vantor
