/*
 * Fills the bastion scene through the shared minimal scene builder, typed on BastionModel.
 */
#include "bastion/BastionModel.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildBastionScene(engine::Scene& scene) { BuildMinimalScene<BastionModel>(scene, SceneName::Bastion); }

}  // namespace Vantor
