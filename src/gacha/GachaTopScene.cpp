#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "gacha/GachaTopModel.h"

namespace Vantor {

void BuildGachaTopScene(engine::Scene& scene) {
  BuildMinimalScene<GachaTopModel>(scene, SceneName::GachaTop, {.header = true, .navigation = true});
}

}  // namespace Vantor
