/*
 * Builds the login bonus scene around its model through the shared minimal builder.
 */
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "rewards/LoginBonusModel.h"

namespace Vantor {

void BuildLoginBonusScene(engine::Scene& scene) { BuildMinimalScene<LoginBonusModel>(scene, SceneName::LoginBonus); }

}  // namespace Vantor
