/*
 * Walks through one exchange from the home screen to the result and back to the shop list, with a
 * loopback server giving the answers. The routes are set before the screens that ask for them
 * open, and each tap is followed by a wait for the scene, popup or idle state it leads to. The
 * test then compares the requests sent, the labels on screen and the stored item counts, so its
 * numbers have to agree across all three.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "exchange/ExchangeItemModel.h"
#include "exchange/ExchangeItemView.h"
#include "exchange/ExchangeShopModel.h"
#include "exchange/ExchangeShopView.h"
#include "home/HomeTestSupport.h"
#include "shop/ExchangeShopTopModel.h"
#include "shop/ExchangeShopTopView.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// A player's way to an exchange over the loopback game server: the real home, its exchange
// button, the shop list, the sample event's shop, one exchange and back.
class ExchangeFromHomeTest : public HomeScreenFixture {
 protected:
  template <class C>
  static C& Get(const std::string& path) {
    return *UiDriver::Get(path).GetComponent<C>();
  }
  // A cell knows only its index, so the row id is looked up through the model's list. Hidden cells
  // are skipped before that lookup, as their index need not be valid. If no active cell shows the
  // row, the exception ends the test with a clear message.
  static ExchangeItemCell& CellOf(int32_t rowId) {
    auto& shop = Get<ExchangeShopModel>("ExchangeShop/ExchangeShop");
    for (ExchangeItemCell* cell :
         UiDriver::FindAll<ExchangeItemCell>(Get<ExchangeShopView>("ExchangeShop/ExchangeShop")._scrollList->gameObject()))
      if (cell->gameObject().activeInHierarchy() &&
          shop.ItemCellDataList.at(static_cast<std::size_t>(cell->SubCellIndex)).SettingData.id == rowId)
        return *cell;
    throw std::runtime_error("no cell shows row " + std::to_string(rowId));
  }
  void TapAndWait(const engine::GameObject& target) {
    ui.Tap(target);
    ui.WaitIdle();
  }
};

TEST_F(ExchangeFromHomeTest, FromTheHomeToAnExchangeAndBack) {
  AnswerHome();
  server.Route("GET", PathOf(ApiType::ExchangeEvents),
               Json(200, R"({"available_exchanges":[{"id":2,"exchange_count":1}]})"));
  server.Route("POST", PathOf(ApiType::ExchangeEventExchange),
               Json(200, R"({"received_reward":{"id":3303,"reward_type":2,"origin":11,"count":2},"exchange_count":3,)"
                         R"("items":[{"id":6101,"count":300},{"id":6102,"count":10},{"id":3303,"count":2}]})"));
  OpenHome();
  UserData::Instance().ItemData.SetCount(6101, 500);
  UserData::Instance().ItemData.SetCount(6102, 10);

  ui.Tap(View().TransitionToExchangeShopTopSceneButton->gameObject());
  AwaitScene(SceneName::ExchangeShopTop);
  auto& list = Get<ExchangeShopTopView>("ExchangeShopTop/ExchangeShopTop");
  ASSERT_EQ(list._scroller->ActiveCellViews().size(), 1u) << "the sample game runs one exchange event";
  auto& banner = *dynamic_cast<ExchangeShopTopListCell*>(list._scroller->ActiveCellViews()[0]);
  // Cleared just before the tap, so that the count of one request below covers only the opening of
  // the shop.
  server.ClearRequests();
  ui.Tap(banner.SelectButton->gameObject());
  AwaitScene(SceneName::ExchangeShop);
  ASSERT_EQ(RequestsTo(ApiType::ExchangeEvents), 1u);
  EXPECT_EQ(server.Requests().back().query, "event_id=1");

  // Row 2 (100 coins, 5 allowed, 1 done): 4 left, 5 affordable, so at most 4.
  ExchangeItemCell& row = CellOf(2);
  EXPECT_EQ(row._remainCountText->text, "4 left");
  ui.Tap(row.ExchangeButton->gameObject());
  AwaitScene(SceneName::ExchangeItem);
  auto& dialogue = Get<ExchangeItemView>("ExchangeItem/ExchangeItem");
  TapAndWait(dialogue.Plus1Button->gameObject());
  EXPECT_EQ(dialogue._countText->text, "2");
  // The dialogue starts at a count of 1 and the tap makes it 2: 500 held less 2 x 100 leaves 300.
  EXPECT_EQ(dialogue._requiredItem0.afterCountText->text, "300");
  ui.Tap(dialogue.ExchangeButton->gameObject());
  // The popup waits for the server's answer, which comes over a real connection, so the test steps
  // until it appears. The assertion also guards the call of front() further down.
  ASSERT_TRUE(StepUntilReal([] { return !UiDriver::FindAll<CommonPopup>().empty(); })) << "no result popup";
  ui.WaitIdle();
  EXPECT_EQ(server.Requests().back().body, R"({"exchange_id":2,"exchange_count":2})");
  EXPECT_EQ(PopupTitles(), std::vector<std::string>{"Exchange"});
  ui.Tap(UiDriver::FindAll<CommonPopup>().front()->_okButton->gameObject());
  AwaitScene(SceneName::ExchangeShop);

  // The cell is looked up afresh, as the one used before may show another row by now. The answer's
  // exchange_count of 3 is the new total, 1 before and 2 now, not an amount to add.
  EXPECT_EQ(CellOf(2)._remainCountText->text, "2 left") << "5 allowed, 3 done as the answer says";
  EXPECT_EQ(Get<ExchangeShopView>("ExchangeShop/ExchangeShop")._possessedItemCountTextList[0]->text, "300");
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(3303), 2);
  ui.Tap(Get<ExchangeShopView>("ExchangeShop/ExchangeShop")._closeButton->gameObject());
  AwaitScene(SceneName::ExchangeShopTop);
  // The list is the only scene on the stack: the home was replaced by it and does not lie
  // underneath.
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ExchangeShopTop});
}

}  // namespace
}  // namespace Vantor::testing
