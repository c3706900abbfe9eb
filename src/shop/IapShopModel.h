#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The gem shop, opened on top of a screen with the products on sale.
class IapShopModel : public Model {
 public:
  using Purchase = Network::ApiResponseSchema::Definition::Purchase;

  void Init() override {}

  void InitAvailableProductList(const std::vector<Purchase>& availablePurchases) { _products = availablePurchases; }
  const std::vector<Purchase>& AvailableProductList() const { return _products; }

 private:
  std::vector<Purchase> _products;
};

void BuildIapShopScene(engine::Scene& scene);

}  // namespace Vantor
