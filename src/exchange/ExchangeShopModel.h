#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ShopSettingData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"
#include "records/ItemData.h"

namespace Vantor {

// A moment as the exchange screens show it: "yyyy/MM/dd HH:mm" in the device's zone.
std::string ExchangeDateText(int64_t unixTime);

// A card name for a shop cell: the leading bracketed tag dropped, and a line break after a
// second tag's "]".
std::string ModifyCardName(const std::string& cardName);

// What one exchange of the row costs, each id with the count at its own position. None when
// the row cannot be exchanged at all: no item, a count list shorter than the ids, or a count
// below 1.
std::optional<std::vector<ItemData>> RequiredItemsOf(const ExchangeShopItemListSettingData& row);

// One reward of the shop, with what the player has left of its limit.
class ExchangeShopItemCellData {
 public:
  ExchangeShopItemCellData(ExchangeShopItemListSettingData settingData, int32_t exchangedCount);

  ExchangeShopItemListSettingData SettingData;
  std::optional<int32_t> RemainCount;  // none: no limit
  bool IsExchangeLimit = false;
  bool IsExchangeable = false;

  void UpdateExchangedCount(int32_t exchangedCount);
  // Against the player's item stock of now.
  void UpdateExchangeableStatus();
};

// The exchange shop of one event ("ExchangeShop"), a child scene.
class ExchangeShopModel : public Model {
 public:
  using Exchange = Network::ApiResponseSchema::Definition::Exchange;

  void Init() override {}
  void InitInfo(int32_t exchangeShopEventId, const std::vector<Exchange>& availableExchanges);
  void OnSelectExchangeItem(int index);
  // The server's new exchanged total of that exchange, after the stock was replaced.
  void OnExchange(int32_t exchangeItemId, int32_t exchangedCount);
  // Rows at their limit last; then display order, then id.
  void SortExchangeItemList();

  int32_t ExchangeShopEventId = 0;
  std::vector<ExchangeShopItemCellData> ItemCellDataList;
  std::function<void(int32_t eventId)> OnExchangeCallback;
};

void BuildExchangeShopScene(engine::Scene& scene);

}  // namespace Vantor
