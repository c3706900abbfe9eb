#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The shop hub ("ShopTop", loaded alone): the gem shop, the gem balance, the stamina recovery and
// the exchange shops.
class ShopTopModel : public Model {
 public:
  void Init() override {}
  void AddIapShopScene() { TransitionToIapShop(); }
  void AddGemConfirmationScene();
  void AddStaminaRecoverScene();
  void TransitionToExchangeShopTopScene();
};

void BuildShopTopScene(engine::Scene& scene);

}  // namespace Vantor
