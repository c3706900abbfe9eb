#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardRarityAndRankUi.h"
#include "data/ShopSettingData.h"
#include "engine/testing/UiDriver.h"
#include "exchange/ExchangeItemModel.h"
#include "exchange/ExchangeItemView.h"
#include "exchange/ExchangeShopModel.h"
#include "exchange/ExchangeShopView.h"
#include "framework/SceneName.h"
#include "items/ItemIconUi.h"
#include "player/UserData.h"
#include "stages/StageScreenSupport.h"

namespace Vantor::testing {

// The sample exchange event 1 runs from 1767225600 to 1924991999 and shows the stock of its
// items 6101 and 6102.
inline constexpr int64_t kExchangeNow = 1767300000;

// A reward of event 1: an item (3303) unless a case says otherwise.
inline ExchangeShopItemListSettingData ExchangeRow(int32_t id, int32_t displayOrder, int32_t limitedCount,
                                                   std::vector<int32_t> itemIds, std::vector<int32_t> counts,
                                                   int32_t rewardType = 2, int32_t rewardId = 3303) {
  ExchangeShopItemListSettingData row;
  row.id = id;
  row.exchange_event_id = 1;
  row.reward_type = rewardType;
  row.reward_id = rewardId;
  row.reward_count = 1;
  row.limited_count = limitedCount;
  row.display_order = displayOrder;
  row.required_item_id_list = std::move(itemIds);
  row.required_item_count_list = std::move(counts);
  return row;
}

// The exchange screens over the sample game and a loopback game server.
class ExchangeScreenFixture : public StageScreenFixture {
 protected:
  void SetUp() override {
    StageScreenFixture::SetUp();
    SetNow(kExchangeNow);
  }

  static void SetStock(std::initializer_list<std::pair<int32_t, int32_t>> counts) {
    for (auto [id, count] : counts) UserData::Instance().ItemData.SetCount(id, count);
  }
  static ExchangeShopView& ShopView() {
    return *engine::testing::UiDriver::Get("ExchangeShop/ExchangeShop").GetComponent<ExchangeShopView>();
  }
  static ExchangeShopModel& ShopModel() {
    return *engine::testing::UiDriver::Get("ExchangeShop/ExchangeShop").GetComponent<ExchangeShopModel>();
  }
  static ExchangeItemView& ItemView() {
    return *engine::testing::UiDriver::Get("ExchangeItem/ExchangeItem").GetComponent<ExchangeItemView>();
  }
  static ExchangeItemModel& ItemModel() {
    return *engine::testing::UiDriver::Get("ExchangeItem/ExchangeItem").GetComponent<ExchangeItemModel>();
  }
  // The grid's shown cells, by the row they show.
  static std::vector<ExchangeItemCell*> Cells() {
    std::vector<ExchangeItemCell*> cells;
    for (ExchangeItemCell* cell : engine::testing::UiDriver::FindAll<ExchangeItemCell>(ShopView()._scrollList->gameObject()))
      if (cell->gameObject().activeInHierarchy()) cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->SubCellIndex < b->SubCellIndex; });
    return cells;
  }
  static std::vector<int32_t> RowIds() {
    std::vector<int32_t> ids;
    for (const ExchangeShopItemCellData& row : ShopModel().ItemCellDataList) ids.push_back(row.SettingData.id);
    return ids;
  }
  // Opens the shop of event 1 as its opener does, with those exchanged counts.
  ExchangeShopModel& OpenShop(std::vector<Network::ApiResponseSchema::Definition::Exchange> exchanged = {}) {
    auto& shop = OpenChildScreen<ExchangeShopModel>(
        SceneName::ExchangeShop, [exchanged](ExchangeShopModel& model) { model.InitInfo(1, exchanged); });
    ui.WaitIdle();
    return shop;
  }
  // Taps the exchange button of the cell showing that row, and waits for the dialogue.
  void OpenDialogue(int32_t rowId) {
    for (ExchangeItemCell* cell : Cells()) {
      if (ShopModel().ItemCellDataList.at(static_cast<std::size_t>(cell->SubCellIndex)).SettingData.id != rowId) continue;
      ui.Tap(cell->ExchangeButton->gameObject());
      WaitForSceneReal(SceneName::ExchangeItem);
      return;
    }
    FAIL() << "no cell shows row " << rowId;
  }
};

}  // namespace Vantor::testing
