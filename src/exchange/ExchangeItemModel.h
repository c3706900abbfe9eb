#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

enum class ExchangeCountType { Reset = 0, Max = 1, Plus1 = 2, Plus10 = 3, Minus1 = 4, Minus10 = 5 };

// The exchange dialogue of one reward ("ExchangeItem"), a child scene over the shop: how many
// times to exchange, within 1 and what the player's stock and the limit allow.
class ExchangeItemModel : public Model {
 public:
  static constexpr int32_t ExchangeCountMin = 1;
  using OnExchangeAction = std::function<void(int32_t exchangeItemId, int32_t exchangedCount)>;

  void Init() override {}
  void InitInfo(int32_t exchangeItemId, std::optional<int32_t> remainCount, OnExchangeAction onExchange);
  void ChangeExchangeCount(ExchangeCountType countType);
  // Sends nothing while a send is under way or the count lies outside 1 to the maximum.
  void SendExchangeApi();
  int32_t MaxExchangeCount() const { return _maxExchangeCount; }

  int32_t ExchangeItemId = 0;
  int32_t WillExchangeCount = ExchangeCountMin;
  std::function<void()> OnChangeExchangeCount;
  std::function<void()> OnFinishExchange;

 private:
  int32_t _maxExchangeCount = 0;
  OnExchangeAction _onExchange;
  bool _sending = false;
};

void BuildExchangeItemScene(engine::Scene& scene);

}  // namespace Vantor
