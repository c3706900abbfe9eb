#include "stages/StageSelectModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildStageSelectScene(engine::Scene& scene) {
  BuildMinimalScene<StageSelectModel>(scene, SceneName::StageSelect, {.header = true, .navigation = true});
}

}  // namespace Vantor
