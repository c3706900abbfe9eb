/*
 * Builds two scenes by pairing each model type with its scene name and leaving the rest to the
 * BuildMinimalScene template.
 */
#include "exchange/ExchangeSceneModels.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildExchangeEventBonusCardScene(engine::Scene& scene) {
  BuildMinimalScene<ExchangeEventBonusCardModel>(scene, SceneName::ExchangeEventBonusCard);
}

void BuildExchangeShopScene(engine::Scene& scene) {
  BuildMinimalScene<ExchangeShopModel>(scene, SceneName::ExchangeShop);
}

}  // namespace Vantor
