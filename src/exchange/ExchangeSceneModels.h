#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The bonus cards of an exchange event ("ExchangeEventBonusCard"), added on top of its stage
// list; its own content comes with the exchange screens.
class ExchangeEventBonusCardModel : public Model {
 public:
  void InitInfo(int32_t targetExchangeEventId) { TargetExchangeEventId = targetExchangeEventId; }
  void Init() override {}

  std::optional<int32_t> TargetExchangeEventId;
};

// The exchange shop of an event ("ExchangeShop"), added on top; its own content comes with the
// exchange screens.
class ExchangeShopModel : public Model {
 public:
  using Exchange = Network::ApiResponseSchema::Definition::Exchange;

  void InitInfo(int32_t exchangeShopEventId, std::vector<Exchange> availableExchanges) {
    ExchangeShopEventId = exchangeShopEventId;
    AvailableExchanges = std::move(availableExchanges);
  }
  void Init() override {}

  std::optional<int32_t> ExchangeShopEventId;
  std::vector<Exchange> AvailableExchanges;
};

void BuildExchangeEventBonusCardScene(engine::Scene& scene);
void BuildExchangeShopScene(engine::Scene& scene);

}  // namespace Vantor
