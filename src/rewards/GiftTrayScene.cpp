/*
 * Builds the gift tray scene around its model through the shared minimal builder.
 */
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "rewards/GiftTrayModel.h"

namespace Vantor {

void BuildGiftTrayScene(engine::Scene& scene) { BuildMinimalScene<GiftTrayModel>(scene, SceneName::GiftTray); }

}  // namespace Vantor
