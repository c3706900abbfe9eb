/*
 * Drives the exchange dialogue by taps and reads back its texts, the requests it sent and the
 * player's stock. Three tests open the dialogue alone, from a row id and a remaining count; the
 * last reaches it through the shop, so that one answer's effect can be read on both screens. The
 * stock lives in the shared UserData and the rows in a replaced table, so both are set before the
 * dialogue opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ExchangeTestSupport.h"
#include "engine/testing/UiDriver.h"
#include "framework/CommonPopup.h"

namespace Vantor::testing {
namespace {

class ExchangeItemTest : public ExchangeScreenFixture {
 protected:
  // Opens the dialogue of that row alone, as the shop would, with the row's remaining count.
  ExchangeItemModel& OpenItem(int32_t rowId, std::optional<int32_t> remain) {
    // Both values are captured by copy, so the set-up does not hold on to the caller's variables.
    // An empty remain stands for a row without a limit, where the stock alone sets the maximum.
    auto& model = OpenChildScreen<ExchangeItemModel>(SceneName::ExchangeItem, [rowId, remain](ExchangeItemModel& item) {
      item.InitInfo(rowId, remain, {});
    });
    ui.WaitIdle();
    return model;
  }
  // Waits until the screen is idle, so that a count read next is the one after the tap.
  void TapCount(const engine::Ref<BlockMultiTouchButton>& button) {
    ui.Tap(button->gameObject());
    ui.WaitIdle();
  }
  // Looks the dialogue up anew at each call, so it reads the one open now and not one closed by an
  // earlier case.
  static std::string Count() { return Text(ItemView()._countText); }
  static std::vector<int32_t> Stock() {
    return {UserData::Instance().ItemData.GetCount(6101), UserData::Instance().ItemData.GetCount(6102)};
  }
};

// Each required count is read beside its own id; a row whose counts cannot be read beside its
// ids (a count of 0, a short list, no item) allows no exchange, and none is sent.
TEST_F(ExchangeItemTest, TheMaximumDividesTheStockByEachCountAndTheLimitCapsIt) {
  // No exchange goes through in this test, so 25 and 7 are the amounts divided in each case below.
  SetStock({{6101, 25}, {6102, 7}});
  struct Case {
    std::vector<int32_t> ids;
    std::vector<int32_t> counts;
    std::optional<int32_t> remain;
    int32_t max;
    bool exchangeable;
  };
  // Case 0 divides 25 by 10 and 7 by 2 and drops the remainders, giving 2 and 3; the smaller wins.
  // In case 2 the ids swap places together with their counts, so the division still gives 2 and
  // the limit brings it to 1. In case 3 the counts alone swap: 25 / 2 gives 12, but 7 / 10 gives
  // 0.
  const std::vector<Case> cases{
      {{6101, 6102}, {10, 2}, 5, 2, true},   // min(2, 3), then capped by 5
      {{6101, 6102}, {10, 2}, std::nullopt, 2, true},
      {{6102, 6101}, {2, 10}, 1, 1, true},   // the limit caps it
      {{6101, 6102}, {2, 10}, 5, 0, false},  // 7 of 6102 do not pay 10
      {{6101}, {0}, std::nullopt, 0, false},
      {{6101, 6102}, {10}, std::nullopt, 0, false},
      {{6101}, {-5}, std::nullopt, 0, false},
      {{}, {}, std::nullopt, 0, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // The row's own limit is 0, which means no limit, so IsExchangeable is judged here on ids,
    // counts and stock. The remaining count of the case goes to the dialogue through OpenItem
    // instead.
    const auto row = ExchangeRow(30, 1, 0, c.ids, c.counts);
    // The dialogue is given just the id 30, so the table must hold this case's row before it
    // opens.
    ReplaceTable(std::vector<ExchangeShopItemListSettingData>{row});
    EXPECT_EQ(ExchangeShopItemCellData(row, 0).IsExchangeable, c.exchangeable);
    ExchangeItemModel& item = OpenItem(30, c.remain);
    EXPECT_EQ(item.MaxExchangeCount(), c.max);
    TapCount(ItemView().MaximizeCountButton);
    EXPECT_EQ(Count(), std::to_string(std::max(c.max, 1)));
    if (c.max == 0) {
      // Max comes back to 1 and Reset to 0: neither lies within 1 to 0, and nothing is sent.
      TapCount(ItemView().ExchangeButton);
      TapCount(ItemView().ResetCountButton);
      EXPECT_EQ(Count(), "0");
      TapCount(ItemView().ExchangeButton);
      EXPECT_EQ(RequestsTo(ApiType::ExchangeEventExchange), 0u);
    }
    // The next case opens the dialogue again, so this one has to be gone before ItemView() looks
    // for it.
    Loader().UnloadTopScene();
    WaitForSceneReal("Screen");
    server.ClearRequests();
  }
}

TEST_F(ExchangeItemTest, TheCountButtonsStayWithinOneAndTheMaximum) {
  // 60 / 10 gives a maximum of 6, less than one step of 10, so both ten-step buttons must run into
  // a bound.
  SetStock({{6101, 60}, {6102, 7}});
  ReplaceTable(std::vector<ExchangeShopItemListSettingData>{ExchangeRow(30, 1, 0, {6101}, {10})});
  ExchangeItemModel& item = OpenItem(30, std::nullopt);
  ASSERT_EQ(item.MaxExchangeCount(), 6);
  ExchangeItemView& view = ItemView();
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(Text(view._requiredItem0.possessedCountText), "60");
  EXPECT_EQ(Text(view._requiredItem0.afterCountText), "50");
  EXPECT_FALSE(Shown(view._requiredItem1.root)) << "one item only";
  struct Step {
    engine::Ref<BlockMultiTouchButton> button;
    std::string count;
  };
  // Each step starts from the count the one before it left, so the order matters. From 1, plus 10
  // would give 11 and stops at 6; minus 10 would then give -4 and stops at 1. Reset gives 1 here,
  // whereas with a maximum of 0 it gives 0. The last tap leaves 6 for the checks after the loop.
  const std::vector<Step> steps{{view.Plus10Button, "6"},  {view.Plus1Button, "6"},  {view.Minus10Button, "1"},
                                {view.Minus1Button, "1"},  {view.Plus1Button, "2"},  {view.MaximizeCountButton, "6"},
                                {view.Minus1Button, "5"},  {view.ResetCountButton, "1"}, {view.MaximizeCountButton, "6"}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    TapCount(steps[i].button);
    EXPECT_EQ(Count(), steps[i].count) << "step " << i;
  }
  // 60 held less 6 times 10: the stock may be spent down to nothing.
  EXPECT_EQ(Text(view._requiredItem0.afterCountText), "0");
  EXPECT_TRUE(ScreenLooksRight("ExchangeItem"));
  EXPECT_TRUE(ScreenLooksRight("ExchangeItem-540x960", 540, 960));
}

TEST_F(ExchangeItemTest, TheRewardIsDescribedByItsKindWithWhatThePlayerHolds) {
  SetStock({{6101, 60}, {6102, 7}, {3303, 4}, {130001, 3}, {110001, 5}});
  // The stamina count of 9 differs from the 3 in the stock, and a ticket count is set for 110002
  // alone, so 110001 must read 0 although the stock has 5. A description taken from the wrong
  // source would show 3 or 5.
  UserData::Instance().StaminaItemCount = 9;
  UserData::Instance().GachaTicketCountDic.Set(110002, 2);
  struct Case {
    int32_t rewardType;
    int32_t rewardId;
    std::string description;
  };
  const std::vector<Case> cases{
      {2, 3303, "Large Exp Scroll\nOwned: 4"},
      {2, 130001, "Stamina Drink\nOwned: 9"},  // stamina items and tickets are counted apart from the stock
      {2, 110001, "Standard Ticket\nOwned: 0"},
      {1, 21, "Gem"},
      {3, 41001, "[Charging Rider] Dara"},  // the full name
      {6, 4, "Harvest Champion"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardId);
    ReplaceTable(std::vector<ExchangeShopItemListSettingData>{
        ExchangeRow(30, 1, 0, {6101, 6102}, {10, 2}, c.rewardType, c.rewardId)});
    OpenItem(30, std::nullopt);
    EXPECT_EQ(Text(ItemView()._descriptionText), c.description);
    EXPECT_TRUE(Shown(ItemView()._requiredItem1.root));
    EXPECT_EQ(Text(ItemView()._requiredItem1.possessedCountText), "7");
    EXPECT_EQ(Text(ItemView()._requiredItem1.afterCountText), "5");
    if (c.rewardType == 3) {
      EXPECT_TRUE(ScreenLooksRight("ExchangeItem-card"));
    }
    Loader().UnloadTopScene();
    WaitForSceneReal("Screen");
  }
}

TEST_F(ExchangeItemTest, AnExchangeReplacesTheStockAndReSortsTheShopUnderItsPopup) {
  SetStock({{6101, 25}, {6102, 7}});
  ReplaceTable(std::vector<ExchangeShopItemListSettingData>{ExchangeRow(20, 1, 2, {6101}, {10}),
                                                              ExchangeRow(21, 2, 0, {6101}, {10})});
  // Row 20 allows 2 and was exchanged once, so 1 is left.
  OpenShop({{20, 1}});
  OpenDialogue(20);
  ASSERT_EQ(ItemModel().MaxExchangeCount(), 1) << "min(25 / 10, 1 left)";

  // A refused exchange leaves the dialogue and the shop as they were, to try again.
  Answer(ApiType::ExchangeEventExchange, 500, SampleAnswer("Error"));
  Tap(ItemView().ExchangeButton);
  WaitForPopup();
  TapOk();
  EXPECT_EQ(Stack().back(), SceneName::ExchangeItem);
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{20, 21}));
  // So does an answer that cannot be read: nothing changes on its word.
  Answer(ApiType::ExchangeEventExchange, 200, R"({"exchange_count":"many"})");
  Tap(ItemView().ExchangeButton);
  // An unreadable answer brings no popup to wait for, so the wait is for the second request (the
  // refused one was the first) and for the connecting count to fall to 0.
  WaitFor([this] { return RequestsTo(ApiType::ExchangeEventExchange) == 2 && GlobalCanvas::ConnectingCount() == 0; },
          "the second exchange did not end");
  ASSERT_EQ(escaped.size(), 1u);
  EXPECT_NE(escaped[0].find("could not be read"), std::string::npos) << escaped[0];
  escaped.clear();
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(Stock(), (std::vector<int32_t>{25, 7}));
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{20, 21}));

  // The exchange_count of 2 reaches row 20's limit of 2, which sends the row to the end of the
  // shop. The items name 6101 and 3303 but not 6102, so 6102 must fall from 7 to 0 and not keep
  // its old count.
  Answer(ApiType::ExchangeEventExchange, 200,
         R"({"received_reward":{"id":3303,"reward_type":2,"origin":11,"count":1},"exchange_count":2,)"
         R"("items":[{"id":6101,"count":15},{"id":3303,"count":1}]})");
  Tap(ItemView().ExchangeButton);
  WaitForPopup();
  ASSERT_EQ(RequestsTo(ApiType::ExchangeEventExchange), 3u);
  EXPECT_EQ(server.Requests().back().body, R"({"exchange_id":20,"exchange_count":1})");
  EXPECT_EQ(ShownPopups(), (std::vector<std::pair<std::string, std::string>>{{"Exchange", "The exchange is done."}}));
  EXPECT_EQ(Stock(), (std::vector<int32_t>{15, 0})) << "the answer's stock replaces the whole stock";
  // Under the popup the shop already shows the used-up row last and the new stock.
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{21, 20}));
  EXPECT_TRUE(ShopModel().ItemCellDataList[1].IsExchangeLimit);
  EXPECT_EQ(Text(ShopView()._possessedItemCountTextList[0]), "15");
  EXPECT_EQ(Text(ShopView()._possessedItemCountTextList[1]), "0");
  EXPECT_EQ(Stack().back(), SceneName::ExchangeItem);

  TapOk();
  WaitForSceneReal(SceneName::ExchangeShop);
  EXPECT_EQ(Stack().back(), SceneName::ExchangeShop);
  // Cell 0 is now row 21 and cell 1 the used-up row 20. Both cost 10, so it is the limit and not
  // the price that disables the second.
  EXPECT_EQ(Cells().size(), 2u);
  EXPECT_TRUE(Cells()[0]->ExchangeButton->enabled()) << "15 still pay 10";
  EXPECT_FALSE(Cells()[1]->ExchangeButton->enabled());
  EXPECT_TRUE(Shown(Cells()[1]->_grayOutCover));
}

}  // namespace
}  // namespace Vantor::testing
