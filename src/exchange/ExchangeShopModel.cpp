/*
 * Turns an event's master data rows and the player's exchange counts into the shop's cell list,
 * and keeps each row's remaining count and affordability current. InitInfo builds and sorts the
 * list. Picking a row opens the item dialogue as a child scene, whose callback returns to
 * OnExchange, which refreshes the rows, sorts again and notifies the view. Positions in the list
 * hold only until the next sort, so a finished exchange is matched by id.
 */
#include "exchange/ExchangeShopModel.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

#include "data/MasterData.h"
#include "exchange/ExchangeItemModel.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "player/UserData.h"
#include "text/DateUtil.h"

namespace Vantor {

std::string ExchangeDateText(int64_t unixTime) {
  const DateTime local = DateUtil::DateFromUnixTimeWithLocalTime(unixTime);
  // A four-digit year needs 16 characters and the terminator, which fits; snprintf would cut off
  // anything beyond the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", local.year, local.month, local.day, local.hour,
                local.minute);
  return text;
}

// "[A][B]Name" gives "[B]", a line break and "Name"; "[A]Name" gives "Name". Without any "]" the
// name comes back unchanged.
std::string ModifyCardName(const std::string& cardName) {
  const std::size_t first = cardName.find(']');
  if (first == std::string::npos) return cardName;
  std::string rest = cardName.substr(first + 1);
  if (const std::size_t second = rest.find(']'); second != std::string::npos) rest.insert(second + 1, "\n");
  return rest;
}

std::optional<std::vector<ItemData>> RequiredItemsOf(const ExchangeShopItemListSettingData& row) {
  const auto& ids = row.required_item_id_list;
  const auto& counts = row.required_item_count_list;
  // Surplus counts are accepted and ignored: ids {5, 6} with counts {2, 3, 9} cost 2 of item 5 and
  // 3 of item 6.
  if (ids.empty() || counts.size() < ids.size()) return std::nullopt;
  std::vector<ItemData> items;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (counts[i] < 1) return std::nullopt;
    items.emplace_back(ids[i], counts[i]);
  }
  return items;
}

ExchangeShopItemCellData::ExchangeShopItemCellData(ExchangeShopItemListSettingData settingData, int32_t exchangedCount)
    : SettingData(std::move(settingData)) {
  // This order matters: the exchangeable status reads the IsExchangeLimit flag that the count
  // update sets.
  UpdateExchangedCount(exchangedCount);
  UpdateExchangeableStatus();
}

void ExchangeShopItemCellData::UpdateExchangedCount(int32_t exchangedCount) {
  // A limited_count of 0 means no limit, so no remaining count exists and the limit flag stays
  // false. With a limit of 5, 3 exchanges leave 2, and 5 leave 0 and set the flag.
  if (SettingData.limited_count == 0) RemainCount.reset();
  else RemainCount = SettingData.limited_count - exchangedCount;
  IsExchangeLimit = RemainCount && *RemainCount < 1;
}

void ExchangeShopItemCellData::UpdateExchangeableStatus() {
  if (IsExchangeLimit) {
    IsExchangeable = false;
    return;
  }
  const auto required = RequiredItemsOf(SettingData);
  IsExchangeable = required && UserData::Instance().ItemData.HasEnoughCount(*required);
}

void ExchangeShopModel::InitInfo(int32_t exchangeShopEventId, const std::vector<Exchange>& availableExchanges) {
  ExchangeShopEventId = exchangeShopEventId;
  ItemCellDataList.clear();
  if (auto table = MasterData::Instance().ExchangeShopItemList()) {
    for (const ExchangeShopItemListSettingData& row : table->Array()) {
      if (row.exchange_event_id != exchangeShopEventId) continue;
      // An event row with no entry in availableExchanges counts as exchanged 0 times.
      const auto done = std::find_if(availableExchanges.begin(), availableExchanges.end(),
                                     [&row](const Exchange& exchange) { return exchange.id == row.id; });
      ItemCellDataList.emplace_back(row, done == availableExchanges.end() ? 0 : done->exchange_count);
    }
  }
  SortExchangeItemList();
}

void ExchangeShopModel::SortExchangeItemList() {
  std::stable_sort(ItemCellDataList.begin(), ItemCellDataList.end(),
                   [](const ExchangeShopItemCellData& a, const ExchangeShopItemCellData& b) {
                     // false orders before true, which puts rows at their limit last.
                     return std::tuple(a.IsExchangeLimit, a.SettingData.display_order, a.SettingData.id) <
                            std::tuple(b.IsExchangeLimit, b.SettingData.display_order, b.SettingData.id);
                   });
}

void ExchangeShopModel::OnSelectExchangeItem(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= ItemCellDataList.size()) return;
  const ExchangeShopItemCellData& row = ItemCellDataList[static_cast<std::size_t>(index)];
  // Only copied values go into the callbacks, because a reference into the list would not survive
  // a re-sort or rebuild while the dialogue is open.
  const int32_t id = row.SettingData.id;
  const std::optional<int32_t> remain = row.RemainCount;
  engine::Ref<ExchangeShopModel> self(this);
  Route::AddChildScene(SceneName::ExchangeItem,
                       Route::Filling<ExchangeItemModel>([id, remain, self](ExchangeItemModel& item) {
                         item.InitInfo(id, remain, [self](int32_t exchangeItemId, int32_t exchangedCount) {
                           if (self) self->OnExchange(exchangeItemId, exchangedCount);
                         });
                       }));
}

void ExchangeShopModel::OnExchange(int32_t exchangeItemId, int32_t exchangedCount) {
  const auto row = std::find_if(ItemCellDataList.begin(), ItemCellDataList.end(),
                                [exchangeItemId](const auto& each) { return each.SettingData.id == exchangeItemId; });
  if (row != ItemCellDataList.end()) row->UpdateExchangedCount(exchangedCount);
  // Every row is checked again, not just the exchanged one, since other rows may cost the same
  // items that were just spent.
  for (ExchangeShopItemCellData& each : ItemCellDataList) each.UpdateExchangeableStatus();
  SortExchangeItemList();
  // Raised last, so a listener that reads the list finds it updated and in its new order.
  if (OnExchangeCallback) OnExchangeCallback(ExchangeShopEventId);
}

}  // namespace Vantor
