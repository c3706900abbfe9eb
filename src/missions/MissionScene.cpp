/*
 * Builds the mission scene by handing the model type and scene name to BuildMinimalScene.
 */
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "missions/MissionModel.h"

namespace Vantor {

void BuildMissionScene(engine::Scene& scene) { BuildMinimalScene<MissionModel>(scene, SceneName::Mission); }

}  // namespace Vantor
