#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "shop/ExchangeShopTopModel.h"

namespace Vantor {

void BuildExchangeShopTopScene(engine::Scene& scene) {
  BuildMinimalScene<ExchangeShopTopModel>(scene, SceneName::ExchangeShopTop, {.header = true, .navigation = true});
}

}  // namespace Vantor
