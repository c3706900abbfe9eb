#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "shop/IapShopModel.h"

namespace Vantor {

void BuildIapShopScene(engine::Scene& scene) { BuildMinimalScene<IapShopModel>(scene, SceneName::IapShop); }

}  // namespace Vantor
