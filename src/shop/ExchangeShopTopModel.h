#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The list of the exchange shops open now; its own content comes with the exchange shops.
class ExchangeShopTopModel : public Model {
 public:
  void Init() override {}
};

void BuildExchangeShopTopScene(engine::Scene& scene);

}  // namespace Vantor
