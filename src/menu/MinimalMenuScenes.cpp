/*
 * Builds the trophy selection scene from its model type and scene name alone.
 */
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "menu/SelectTrophyModel.h"

namespace Vantor {

void BuildSelectTrophyScene(engine::Scene& scene) {
  BuildMinimalScene<SelectTrophyModel>(scene, SceneName::SelectTrophy);
}

}  // namespace Vantor
