#pragma once

#include <cstdint>
#include <vector>

#include "data/ShopSettingData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

struct ExchangeEventBonusCardListCellData {
  ExchangeShopEventBonusCardPoolSettingData SettingData;
};

// The bonus cards of an exchange event ("ExchangeEventBonusCard"), a child scene that its
// stage list adds: the card rows of the event listed from now on, in table order.
class ExchangeEventBonusCardModel : public Model {
 public:
  void Init() override {}
  void InitInfo(int32_t targetExchangeEventId);
  const std::vector<ExchangeEventBonusCardListCellData>& CellDataList() const { return _cellDataList; }

  int32_t TargetExchangeEventId = 0;

 private:
  std::vector<ExchangeEventBonusCardListCellData> _cellDataList;
};

void BuildExchangeEventBonusCardScene(engine::Scene& scene);

}  // namespace Vantor
