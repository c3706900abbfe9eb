/*
 * Tests the screen that lists an event's bonus cards, from table rows through the model's cell
 * data to the labels on show. Each test opens the screen for an event id; the first one replaces
 * the card table beforehand, with rows that each try one rule of the filter or of the item slots.
 * The helpers read the live view again on each call, so they are of use only while the screen is
 * open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange/ExchangeEventBonusCardModel.h"
#include "exchange/ExchangeEventBonusCardView.h"
#include "ExchangeTestSupport.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// Items and pools are paired by position: items[0] goes with pools[0], and so on. An item id of 0
// leaves its slot unused.
ExchangeShopEventBonusCardPoolSettingData CardRow(int32_t id, int32_t eventId, int64_t startedAt, int32_t cardId,
                                                  std::array<int32_t, 3> items, std::array<int32_t, 3> pools) {
  return {.id = id,
          .exchange_event_id = eventId,
          .started_at = static_cast<int32_t>(startedAt),
          .card_id = cardId,
          .item_id1 = items[0],
          .bonus_pool_id1 = pools[0],
          .item_id2 = items[1],
          .bonus_pool_id2 = pools[1],
          .item_id3 = items[2],
          .bonus_pool_id3 = pools[2]};
}

class ExchangeEventBonusCardTest : public ExchangeScreenFixture {
 protected:
  static ExchangeEventBonusCardView& View() {
    return *UiDriver::Get("ExchangeEventBonusCard/ExchangeEventBonusCard").GetComponent<ExchangeEventBonusCardView>();
  }
  static std::vector<ExchangeEventBonusCardListCell*> Rows() {
    std::vector<ExchangeEventBonusCardListCell*> rows;
    for (engine::ScrollerCellView* cell : View()._scroller->ActiveCellViews())
      if (auto* row = dynamic_cast<ExchangeEventBonusCardListCell*>(cell)) rows.push_back(row);
    // Sorted by data index so that the tests can address rows from the top down, whatever order
    // the scroller returns its cells in.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return rows;
  }
  static std::vector<std::string> Texts(const std::vector<engine::Ref<engine::Label>>& labels) {
    std::vector<std::string> out;
    for (const auto& label : labels) out.push_back(Text(label));
    return out;
  }
  static std::vector<bool> SlotsShown(const ExchangeEventBonusCardListCell& row) {
    std::vector<bool> out;
    for (const auto& root : row._itemRootList) out.push_back(Shown(root));
    return out;
  }
  // The event id is set through the callback given to OpenChildScreen. The wait comes before the
  // return so that the callers find the rows and labels filled.
  ExchangeEventBonusCardModel& Open(int32_t eventId) {
    auto& model = OpenChildScreen<ExchangeEventBonusCardModel>(
        SceneName::ExchangeEventBonusCard, [eventId](ExchangeEventBonusCardModel& list) { list.InitInfo(eventId); });
    ui.WaitIdle();
    return model;
  }
};

TEST_F(ExchangeEventBonusCardTest, TheEventsCardsListedFromTheirStartInTableOrderWithEachItemsBonuses) {
  ReplaceTable(std::vector<ExchangeShopEventBonusCardPoolSettingData>{
      CardRow(7, 1, kExchangeNow, 41001, {6101, 6102, 0}, {1, 2, 0}),      // starts this second
      CardRow(3, 1, kExchangeNow + 1, 21002, {6101, 0, 0}, {1, 0, 0}),     // not yet
      CardRow(5, 2, 0, 21002, {6101, 0, 0}, {1, 0, 0}),                    // another event
      CardRow(1, 1, 0, 21002, {6101, 0, 0}, {2, 0, 0}),                    // one item only
      CardRow(9, 1, 0, 31002, {6101, 6102, 6101}, {1, 2, 99}),             // its third pool is missing
  });
  ExchangeEventBonusCardModel& model = Open(1);
  std::vector<int32_t> ids;
  for (const auto& cell : model.CellDataList()) ids.push_back(cell.SettingData.id);
  // Ids 3 and 5 drop out, one for starting a second from now and one for belonging to event 2. A
  // start equal to the present second counts as started. The rest keep the table's order, which is
  // not the order of their ids.
  EXPECT_EQ(ids, (std::vector<int32_t>{7, 1, 9}));
  EXPECT_EQ(Text(View()._titleText), "Harvest Market: bonus cards");

  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Text(rows[0]->_cardNameText), "[Charging Rider] Dara");
  EXPECT_EQ(SlotsShown(*rows[0]), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Texts(rows[0]->_item0BonusTextList), (std::vector<std::string>{"+10", "+15", "+20", "+30", "+50"}));
  EXPECT_EQ(Texts(rows[0]->_item1BonusTextList), (std::vector<std::string>{"+5", "+8", "+10", "+15", "+25"}));
  EXPECT_EQ(SlotsShown(*rows[1]), (std::vector<bool>{true, false, false})) << "item_id2 and item_id3 0";
  // This row gives its first item pool 2, so it shows the same bonuses as the second item of the
  // row above.
  EXPECT_EQ(Texts(rows[1]->_item0BonusTextList), (std::vector<std::string>{"+5", "+8", "+10", "+15", "+25"}));
  // A missing pool does not hide the slot: pool 99 has no data, yet the third item is shown
  // because its item id is not 0.
  EXPECT_EQ(SlotsShown(*rows[2]), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Texts(rows[2]->_item2BonusTextList), (std::vector<std::string>(5, ""))) << "no pool, no bonus";
  EXPECT_TRUE(ScreenLooksRight("ExchangeEventBonusCard"));

  ui.Tap(View()._backButton->gameObject());
  WaitForSceneReal("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

TEST_F(ExchangeEventBonusCardTest, AnEventWithoutCardsListsNone) {
  EXPECT_TRUE(Open(42).CellDataList().empty());
  EXPECT_TRUE(Rows().empty());
  // Event 42 has no name to show, so the title falls back to a text built from its id.
  EXPECT_EQ(Text(View()._titleText), "exchange_event_42: bonus cards");
}

}  // namespace
}  // namespace Vantor::testing
