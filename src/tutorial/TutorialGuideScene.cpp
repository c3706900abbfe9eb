#include "tutorial/TutorialGuideModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildTutorialGuideScene(engine::Scene& scene) { BuildMinimalScene<TutorialGuideModel>(scene, SceneName::TutorialGuide); }

}  // namespace Vantor
