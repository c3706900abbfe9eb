#pragma once

#include <cstdint>
#include <vector>

#include "data/ShopSettingData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

struct ExchangeShopTopListCellData {
  explicit ExchangeShopTopListCellData(const ExchangeShopEventSettingData& settingData)
      : ExchangeShopEventId(settingData.id), SettingData(settingData) {}

  int32_t ExchangeShopEventId;
  ExchangeShopEventSettingData SettingData;
};

// The list of the exchange shops open now ("ExchangeShopTop"), loaded alone from the home
// screen; built once when the screen starts.
class ExchangeShopTopModel : public Model {
 public:
  void Init() override;
  // Fetches the player's exchange counts of the event, then opens its shop on top.
  void OnSelectExchangeShop(int index);

  std::vector<ExchangeShopTopListCellData> AvailableList;
};

void BuildExchangeShopTopScene(engine::Scene& scene);

}  // namespace Vantor
