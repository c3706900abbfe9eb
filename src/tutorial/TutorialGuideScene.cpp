#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "tutorial/TutorialGuideModel.h"

namespace Vantor {

void BuildTutorialGuideScene(engine::Scene& scene) {
  BuildMinimalScene<TutorialGuideModel>(scene, SceneName::TutorialGuide);
}

}  // namespace Vantor
