#include "shop/IapShopModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildIapShopScene(engine::Scene& scene) { BuildMinimalScene<IapShopModel>(scene, SceneName::IapShop); }

}  // namespace Vantor
