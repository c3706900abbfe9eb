#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "shop/ShopTopModel.h"

namespace Vantor {

void BuildShopTopScene(engine::Scene& scene) {
  BuildMinimalScene<ShopTopModel>(scene, SceneName::ShopTop, {.header = true, .navigation = true});
}

}  // namespace Vantor
